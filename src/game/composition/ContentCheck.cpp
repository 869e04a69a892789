/*
 * Tries the content out by building it in an engine of its own, apart from the one that the game
 * runs in. Templates that others use are left out of the direct build, and afterwards the level
 * ids are compared with the balance. A missing level ends the check with a ContentError.
 */
#include "game/composition/ContentCheck.h"

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/data/ContentError.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "game/composition/GameComponents.h"
#include "game/composition/GameConfigs.h"
#include "game/core/ObjectTemplates.h"

#include <fmt/format.h>

#include <set>

namespace cellblock
{

namespace
{

// Gathers the names of the templates used by an object, by its children at any depth, and by the
// changes under overrides, which may bring in children of their own.
void CollectBases(const DataNode& object, std::set<std::string>& bases)
{
    if (const auto base = object.Find("template"))
        bases.insert(base->AsText());
    if (const auto children = object.Find("children"))
    {
        for (const DataNode& child : children->Items())
            CollectBases(child, bases);
    }
    if (const auto overrides = object.Find("overrides"))
    {
        for (const auto& [path, changes] : overrides->Members())
            CollectBases(changes, bases);
    }
}

/// A template that others start from may leave fields to them, so it is checked as a part of those.
void BuildTemplates(Content& content, Scene& scene)
{
    const std::string folder(ObjectDef::FOLDER);
    const std::vector<std::string> names = content.List(folder);

    std::set<std::string> bases;
    // The set has to be complete before the first build, as a template may be used by one that
    // comes later in the list.
    for (const std::string& name : names)
        CollectBases(content.ReadData(fmt::format("{}/{}.json", folder, name)), bases);
    for (const std::string& name : names)
    {
        if (!bases.contains(name))
            scene.Build(content.Load<ObjectDef>(name), scene.Root());
    }
}

} // namespace

void CheckContent(Content& content, const GameConfigs& configs)
{
    Engine engine(content);
    Scene& scene = engine.GetScene();
    RegisterGameComponents(scene.Types());

    const ObjectTemplates templates(engine.GetContainer());
    BuildTemplates(content, scene);

    // A MaxLevels of 3 needs the ids 1, 2 and 3; the first one missing is reported.
    for (int id = 1; id <= configs.Balance.MaxLevels; ++id)
    {
        if (!templates.FindLevel(id))
            throw ContentError(fmt::format("balance.json: MaxLevels: no template has a LevelView with the id {}", id));
    }
}

} // namespace cellblock
