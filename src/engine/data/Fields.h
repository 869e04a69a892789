#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Names.h"
#include "engine/data/Content.h"
#include "engine/data/DataNode.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cellblock
{

class Fields;
class SceneObject;

/// What a value is read against: the content for the assets it names, and the object its paths start from.
struct ReadContext
{
    Content* Assets = nullptr;
    SceneObject* Owner = nullptr;
};

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

template <class T>
concept Asset = requires { T::FOLDER; };

// One overload for each kind of value that content can hold. Other folders add theirs beside their types.
void Read(const DataNode& node, const ReadContext& context, bool& value);
void Read(const DataNode& node, const ReadContext& context, int& value);
void Read(const DataNode& node, const ReadContext& context, float& value);
void Read(const DataNode& node, const ReadContext& context, double& value);
void Read(const DataNode& node, const ReadContext& context, std::string& value);

/// A vector is a list of its parts, or one number for all of them.
void Read(const DataNode& node, const ReadContext& context, Vec2& value);
void Read(const DataNode& node, const ReadContext& context, Vec3& value);
void Read(const DataNode& node, const ReadContext& context, Vec4& value);

/// A rotation is its Euler angles.
void Read(const DataNode& node, const ReadContext& context, Quat& value);
void Read(const DataNode& node, const ReadContext& context, Color& value);

/// Keeps the value unread, for a reader that takes it apart by itself.
void Read(const DataNode& node, const ReadContext& context, std::optional<DataNode>& value);

/// The index of the node's text among `names`.
std::size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names, std::string_view kind);

template <Enumeration Enum>
void Read(const DataNode& node, const ReadContext&, Enum& value)
{
    value = static_cast<Enum>(ReadChoice(node, EnumNames<Enum>(), TypeName<Enum>()));
}

template <Asset T>
void Read(const DataNode& node, const ReadContext& context, const T*& asset)
{
    asset = node.IsNull() ? nullptr : &context.Assets->Load<T>(node);
}

template <class T>
void Read(const DataNode& node, const ReadContext& context, std::optional<T>& value)
{
    if (node.IsNull())
        value.reset();
    else
        Read(node, context, value.emplace());
}

template <class T>
void Read(const DataNode& node, const ReadContext& context, std::vector<T>& values)
{
    values.clear();
    for (const DataNode& item : node.Items())
    {
        if (item.IsNull())
            item.Fail("a list cannot hold null");
        Read(item, context, values.emplace_back());
    }
}

/// Fills the authored fields of a record or a component, which lists them once, in its `Describe`:
///
///     fields.Required("_aiPoint", _aiPoint);
///     fields.Optional("_maxSoft", _maxSoft);
///
/// The values come from layers of JSON objects, a template's first and its instances' over it.
class Fields
{
public:
    Fields(std::span<const DataNode> layers, const ReadContext& context) : _layers(layers), _context(context) {}

    /// Keeps the value that the field has when the content does not name it.
    template <class T>
    void Optional(std::string_view name, T& value)
    {
        if (const auto node = Take(name))
            Read(*node, _context, value);
    }

    template <class T>
    void Required(std::string_view name, T& value)
    {
        Read(TakeRequired(name), _context, value);
    }

    /// The node itself, for a field that is read later or by hand.
    DataNode Required(std::string_view name) { return TakeRequired(name); }

    /// Refuses a value that was read but cannot be.
    void Check(bool holds, std::string_view name, std::string_view problem) const;

    /// Fails on the first member that no field has asked for.
    void RejectUnknown() const;

    const ReadContext& Context() const { return _context; }

private:
    std::optional<DataNode> Lookup(std::string_view name) const;
    std::optional<DataNode> Take(std::string_view name);
    DataNode TakeRequired(std::string_view name);

    std::span<const DataNode> _layers;
    ReadContext _context;
    std::vector<std::string_view> _taken;
};

template <Record T>
void Read(const DataNode& node, const ReadContext& context, T& record)
{
    Fields fields({&node, 1}, context);
    record.Describe(fields);
    fields.RejectUnknown();
}

/// Reads a whole value that refers to no scene object.
template <class T>
T ReadAs(const DataNode& node, Content& content)
{
    T value{};
    Read(node, ReadContext{&content}, value);
    return value;
}

} // namespace cellblock
