#pragma once

#include "engine/base/Names.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace cellblock
{

class Content;
struct ObjectDef;

/// Finds templates by the exact class of a component on their root. They stand in the order of their file names.
class ObjectTemplates
{
public:
    explicit ObjectTemplates(Container& container);

    template <class T>
    std::vector<const ObjectDef*> LoadAllTemplates() const
    {
        return LoadAllTemplates(TypeName<T>());
    }

    /// The first of T's templates that passes the test; null if there is none.
    template <class T, class Test>
    const ObjectDef* LoadTemplate(const Test& matches) const
    {
        const std::vector<const ObjectDef*> templates = LoadAllTemplates<T>();
        const auto found = std::ranges::find_if(templates, [&](const ObjectDef* other) { return matches(*other); });
        return found == templates.end() ? nullptr : *found;
    }

    /// Null if there is none.
    template <class T>
    const ObjectDef* GetTemplate() const
    {
        return LoadTemplate<T>([](const ObjectDef&) { return true; });
    }

    template <class T>
    bool HasTemplate() const
    {
        return GetTemplate<T>() != nullptr;
    }

    /// An instance of T's template, which keeps the template's name unless one is given; null if there is none.
    template <class T>
    T* CopyTemplate(SceneObject& parent, const std::string& name = {}, bool activate = true) const
    {
        const ObjectDef* definition = GetTemplate<T>();
        return definition ? Instantiate(*definition, parent, name, activate).GetComponent<T>() : nullptr;
    }

    /// The template of the level with this id; null if there is none.
    const ObjectDef* FindLevel(int id) const;

private:
    std::vector<const ObjectDef*> LoadAllTemplates(std::string_view typeName) const;
    static SceneObject& Instantiate(const ObjectDef& definition, SceneObject& parent, const std::string& name,
                                    bool activate);

    std::vector<const ObjectDef*> _templates;
};

} // namespace cellblock
