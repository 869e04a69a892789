/*
 * Loads every object definition once at construction and answers all searches from that list of
 * pointers. A search filters the list by component type and then applies a test, while Instantiate
 * builds a chosen definition under a parent.
 */
#include "game/core/ObjectTemplates.h"

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "game/core/LevelView.h"

namespace cellblock
{

namespace
{

std::optional<int> LevelIdOf(const ObjectDef& definition)
{
    std::optional<int> id;
    for (const ComponentDef& component : definition.Components)
    {
        if (component.TypeName() != TypeName<LevelView>())
            continue;
        for (const DataNode& layer : component.Layers)
        {
            // Layers are read in order and a later one replaces the id, so the last layer that
            // sets it wins.
            if (const auto value = layer.Find("_id"))
                id = value->AsInt();
        }
    }
    return id;
}

} // namespace

ObjectTemplates::ObjectTemplates(Container& container)
{
    Content& content = container.GetEngine().GetContent();
    for (const std::string& name : content.List(std::string(ObjectDef::FOLDER)))
        _templates.push_back(&content.Load<ObjectDef>(name));
}

const ObjectDef* ObjectTemplates::FindLevel(int id) const
{
    // A definition without an id yields an empty optional, which equals no number, so it never
    // matches.
    return LoadTemplate<LevelView>([id](const ObjectDef& definition) { return LevelIdOf(definition) == id; });
}

std::vector<const ObjectDef*> ObjectTemplates::LoadAllTemplates(std::string_view typeName) const
{
    std::vector<const ObjectDef*> templates = _templates;
    std::erase_if(templates, [typeName](const ObjectDef* definition) { return !definition->HasComponent(typeName); });
    return templates;
}

SceneObject& ObjectTemplates::Instantiate(const ObjectDef& definition, SceneObject& parent, const std::string& name,
                                          bool activate)
{
    SceneObject& copy = parent.GetScene().Build(definition, parent);
    // The active state and the name are set before Awaken, so both are final by the time the copy
    // is awakened.
    copy.SetActive(activate);
    if (!name.empty())
        copy.Name = name;
    parent.GetScene().Awaken(copy);
    return copy;
}

} // namespace cellblock
