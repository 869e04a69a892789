/*
 * Turns JSON nodes into typed values and finds the node that belongs to a field name. The Read
 * overloads convert one node, while Fields searches its layers, notes in `_taken` each name it
 * finds through Take, and hands the node on to a Read. RejectUnknown compares the layers with that
 * note, so it has to run after Describe has asked for its fields. The code after a call of
 * DataNode::Fail counts on it not returning.
 */
#include "engine/data/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace cellblock
{

namespace
{

template <class Vector>
Vector ReadVector(const DataNode& node)
{
    // One number fills all parts: 2 read as a Vec3 gives (2, 2, 2).
    if (node.IsNumber())
        return Vector(static_cast<float>(node.AsNumber()));

    const std::vector<DataNode> parts = node.Items();
    // The count is checked first, because the loop below indexes `parts` by the vector's own
    // length.
    if (std::ssize(parts) != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));

    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = static_cast<float>(parts[i].AsNumber());
    return vector;
}

} // namespace

void Read(const DataNode& node, const ReadContext&, bool& value)
{
    value = node.AsBool();
}

void Read(const DataNode& node, const ReadContext&, int& value)
{
    value = node.AsInt();
}

void Read(const DataNode& node, const ReadContext&, float& value)
{
    value = static_cast<float>(node.AsNumber());
}

void Read(const DataNode& node, const ReadContext&, double& value)
{
    value = node.AsNumber();
}

void Read(const DataNode& node, const ReadContext&, std::string& value)
{
    value = node.AsText();
}

void Read(const DataNode& node, const ReadContext&, Vec2& value)
{
    value = ReadVector<Vec2>(node);
}

void Read(const DataNode& node, const ReadContext&, Vec3& value)
{
    value = ReadVector<Vec3>(node);
}

void Read(const DataNode& node, const ReadContext&, Vec4& value)
{
    value = ReadVector<Vec4>(node);
}

void Read(const DataNode& node, const ReadContext&, Quat& value)
{
    value = FromEuler(ReadVector<Vec3>(node));
}

void Read(const DataNode& node, const ReadContext&, Color& value)
{
    const std::optional<Color> color = Color::Parse(node.AsText());
    if (!color)
        node.Fail("expected a colour, #RRGGBB or #RRGGBBAA");
    value = *color;
}

void Read(const DataNode& node, const ReadContext&, std::optional<DataNode>& value)
{
    value = node;
}

// The enumeration Read casts this index straight to the enum, so the names must stand in the order
// of the enum's values, counted from 0.
std::size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names, std::string_view kind)
{
    const std::string& text = node.AsText();
    const auto found = std::ranges::find(names, text);
    // Empty text is refused even if `names` has an empty entry.
    if (text.empty() || found == names.end())
        node.Fail(fmt::format("\"{}\" is no {}", text, kind));
    return static_cast<std::size_t>(found - names.begin());
}

void Fields::Check(bool holds, std::string_view name, std::string_view problem) const
{
    if (holds)
        return;
    // The blame goes to the node that supplied the value. If no layer names the field, its default
    // failed the check and the last layer is blamed.
    if (const auto node = Lookup(name))
        node->Fail(problem);
    _layers.back().Fail(fmt::format("{}: {}", name, problem));
}

void Fields::RejectUnknown() const
{
    for (const DataNode& layer : _layers)
    {
        for (const auto& [name, node] : layer.Members())
        {
            if (std::ranges::find(_taken, name) == _taken.end())
                node.Fail("unknown field");
        }
    }
}

std::optional<DataNode> Fields::Lookup(std::string_view name) const
{
    // The last layer wins: {a: 1, b: 2} under {a: 5} gives a = 5 and b = 2. Nodes are replaced
    // whole, not merged.
    for (const DataNode& layer : std::views::reverse(_layers))
    {
        if (auto node = layer.Find(name))
            return node;
    }
    return std::nullopt;
}

std::optional<DataNode> Fields::Take(std::string_view name)
{
    std::optional<DataNode> node = Lookup(name);
    // Only a view is stored, so the name's characters must outlive this Fields, as those of a
    // string literal do.
    if (node)
        _taken.push_back(name);
    return node;
}

DataNode Fields::TakeRequired(std::string_view name)
{
    const std::optional<DataNode> node = Take(name);
    // A null in a later layer hides the value beneath it and so counts as missing.
    if (!node || node->IsNull())
        _layers.back().Fail(fmt::format("\"{}\" is missing", name));
    return *node;
}

} // namespace cellblock
