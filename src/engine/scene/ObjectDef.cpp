/*
 * Turns an authored node into an object definition: the template it names is copied in first, then
 * the node's own fields are laid over it. Children go through the same constructor, so templates
 * may nest. An override finds a descendant by its path and is applied to it as the object's own
 * fields are. Component values are not merged here but stacked as layers.
 */
#include "engine/scene/ObjectDef.h"

#include "engine/data/Fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr int LAYER_COUNT = 32;

} // namespace

ObjectDef::ObjectDef(const DataNode& data, Content& content)
{
    if (const auto base = data.Find("template"))
    {
        *this = content.Load<ObjectDef>(*base);
        // Set after the copy, which brings along the template's own Template.
        Template = base->AsText();
    }
    Apply(data, content);
}

bool ObjectDef::HasComponent(std::string_view typeName) const
{
    return std::ranges::find(Components, typeName, &ComponentDef::TypeName) != Components.end();
}

void ObjectDef::Apply(const DataNode& data, Content& content)
{
    std::optional<DataNode> base;
    std::optional<DataNode> components;
    std::optional<DataNode> children;
    std::optional<DataNode> overrides;

    Fields fields({&data, 1}, {&content});
    // The constructor has dealt with this one already; it is read again so that RejectUnknown lets
    // it pass.
    fields.Optional("template", base);
    fields.Optional("name", Name);
    fields.Optional("layer", Layer);
    fields.Optional("active", Active);
    fields.Optional("position", Position);
    fields.Optional("rotation", Rotation);
    fields.Optional("scale", Scale);
    fields.Optional("components", components);
    fields.Optional("children", children);
    fields.Optional("overrides", overrides);
    fields.RejectUnknown();
    fields.Check(Layer >= 0 && Layer < LAYER_COUNT, "layer", "must be from 0 to 31");

    if (components)
        ApplyComponents(*components);
    for (const DataNode& child : children ? children->Items() : std::vector<DataNode>())
        Children.emplace_back(child, content);
    // Children come first, so that an override can also reach those this node has just added.
    for (const auto& [path, change] : overrides ? overrides->Members() : std::vector<DataNode::Member>())
    {
        if (change.Find("template"))
            change.Fail("an override cannot change the template");
        Descendant(path, change).Apply(change, content);
    }
}

void ObjectDef::ApplyComponents(const DataNode& components)
{
    for (const auto& [key, values] : components.Members())
    {
        // The missing key is tested before the null, so a null removes a component that is there
        // but adds one that is not.
        const auto existing = std::ranges::find(Components, key, &ComponentDef::Key);
        if (existing == Components.end())
            Components.push_back({std::string(key), {values}});
        else if (values.IsNull())
            Components.erase(existing);
        else
            existing->Layers.push_back(values);
    }
}

ObjectDef& ObjectDef::Descendant(std::string_view path, const DataNode& place)
{
    // For "Desk/Lamp" the child is "Desk" and the rest "Lamp"; without a slash, substr takes the
    // whole path.
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(Children, path.substr(0, slash), &ObjectDef::Name);
    if (child == Children.end())
        place.Fail(fmt::format("\"{}\" has no child \"{}\"", Name, path.substr(0, slash)));
    return slash == std::string_view::npos ? *child : child->Descendant(path.substr(slash + 1), place);
}

} // namespace cellblock
