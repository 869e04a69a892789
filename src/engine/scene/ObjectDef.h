#pragma once

#include "engine/base/Math.h"
#include "engine/data/DataNode.h"

#include <string>
#include <vector>

namespace cellblock
{

class Content;

/// A component as it is authored. Its fields are read anew for each instance.
struct ComponentDef
{
    /// The type's name, which "#" and any suffix may follow to put a second one on the object.
    std::string Key;

    /// The template's values first, then those of each instance over it.
    std::vector<DataNode> Layers;

    std::string_view TypeName() const { return std::string_view(Key).substr(0, Key.find('#')); }
};

/// An object as it is authored, with the templates it uses already worked in. A template is such an object in a file
/// of its own; docs/content.md gives the form.
struct ObjectDef
{
    static constexpr std::string_view FOLDER = "templates";

    std::string Name;

    /// The template that it starts from, if any.
    std::string Template;
    int Layer = 0;
    bool Active = true;
    Vec3 Position;
    Quat Rotation = NO_ROTATION;
    Vec3 Scale{1};
    std::vector<ComponentDef> Components;
    std::vector<ObjectDef> Children;

    ObjectDef(const DataNode& data, Content& content);

    bool HasComponent(std::string_view typeName) const;

private:
    void Apply(const DataNode& data, Content& content);
    void ApplyComponents(const DataNode& components);
    ObjectDef& Descendant(std::string_view path, const DataNode& place);
};

} // namespace cellblock
