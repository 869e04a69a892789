/*
 * Parses JSON into one shared document and hands out nodes that point into it. Each node shares
 * ownership of the document, so its value pointer holds for as long as the node does, and nothing
 * changes the tree after Parse. The typed readers check the kind through Expect. A node does not
 * store its path: Fail finds it by searching from the root, so only errors pay for it.
 */
#include "engine/data/DataNode.h"

#include "engine/data/ContentError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace cellblock
{

using Json = nlohmann::ordered_json;

// Nodes keep plain pointers into Root, so the tree must neither move nor change once the first
// node exists.
struct DataNode::Document
{
    std::string FileName;
    Json Root;
};

namespace
{

/// Readers of a document recurse into it, so its depth must not be the file's to choose.
constexpr int MAX_DEPTH = 64;

/// A list's items go by their names where they have one, since that is what an author searches for.
std::string LabelOf(const Json& item, const std::string& index)
{
    // On anything but an object, find gives the end, so such items keep their index: {"name":
    // "Room1"} is labelled Room1, but a bare number in third place is labelled 2.
    const auto name = item.find("name");
    return name != item.end() && name->is_string() ? name->get<std::string>() : index;
}

/// Builds the document as the parser reads it, and refuses it as soon as anything lies deeper than the limit: the same
/// as a callback that is asked about every value, without the cost of one.
class DepthLimitedBuilder
{
public:
    // The true makes the builder throw on a syntax error, which is why Parse can ignore the result
    // of sax_parse. The file name is held by reference and must outlive the builder.
    DepthLimitedBuilder(Json& root, const std::string& fileName) : _builder(root, true), _fileName(fileName) {}

    // NOLINTBEGIN(readability-identifier-naming): the parser's names for its events
    bool null() { return Check() && _builder.null(); }
    bool boolean(bool value) { return Check() && _builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Check() && _builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Check() && _builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text)
    {
        return Check() && _builder.number_float(value, text);
    }
    bool string(Json::string_t& value) { return Check() && _builder.string(value); }
    bool binary(Json::binary_t& value) { return Check() && _builder.binary(value); }
    bool key(Json::string_t& value) { return Check() && _builder.key(value); }

    bool start_object(std::size_t size)
    {
        // Checked before counting, because the object itself lies only within those already open.
        Check();
        ++_depth;
        return _builder.start_object(size);
    }

    bool end_object()
    {
        --_depth;
        return _builder.end_object();
    }

    bool start_array(std::size_t size)
    {
        Check();
        ++_depth;
        return _builder.start_array(size);
    }

    bool end_array()
    {
        --_depth;
        return _builder.end_array();
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error)
    {
        return _builder.parse_error(position, token, error);
    }
    // NOLINTEND(readability-identifier-naming)

private:
    /// What is read lies within as many arrays and objects as are open.
    bool Check() const
    {
        // A number inside 64 nested arrays passes and one inside 65 throws. A 65th array may still
        // open, but only to stay empty.
        if (_depth > MAX_DEPTH)
            throw ContentError(fmt::format("{}: nested too deeply", _fileName));
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _builder;
    const std::string& _fileName;
    int _depth = 0;
};

// Compares addresses, not values, so an equal value elsewhere is not mistaken for the target. An
// empty text means that this is the target, nullopt that it is not in this branch. The path grows
// from the inside out: ".position" becomes "[Room1].position" and then
// ".children[Room1].position".
std::optional<std::string> PathTo(const Json& from, const Json* target)
{
    if (&from == target)
        return "";
    if (!from.is_structured())
        return std::nullopt;

    for (const auto& [key, child] : from.items())
    {
        if (const auto rest = PathTo(child, target))
            return (from.is_array() ? "[" + LabelOf(child, key) + "]" : "." + key) + *rest;
    }
    return std::nullopt;
}

} // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const Json& value)
    : _document(std::move(document)), _value(&value)
{
}

DataNode DataNode::Parse(std::string fileName, std::string_view text)
{
    try
    {
        const auto document = std::make_shared<Document>();
        DepthLimitedBuilder builder(document->Root, fileName);
        // The last two flags refuse anything that follows the document and skip comments.
        Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
        // Moved only now, because the builder reads the name while parsing and the handler below
        // needs it when parsing fails.
        document->FileName = std::move(fileName);
        return {document, document->Root};
    }
    catch (const Json::exception& error)
    {
        // Cuts the library's bracketed error id, which ends at the first space. Without a space,
        // npos + 1 wraps to 0 and the whole message stays.
        const std::string_view message = error.what();
        throw ContentError(fmt::format("{}: {}", fileName, message.substr(message.find(' ') + 1)));
    }
}

bool DataNode::IsNull() const
{
    return _value->is_null();
}

bool DataNode::IsNumber() const
{
    return _value->is_number();
}

bool DataNode::IsText() const
{
    return _value->is_string();
}

bool DataNode::IsList() const
{
    return _value->is_array();
}

bool DataNode::IsObject() const
{
    return _value->is_object();
}

bool DataNode::AsBool() const
{
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int DataNode::AsInt() const
{
    Expect(_value->is_number_integer(), "a whole number");
    // Compared as a double, because get<int> would convert a number that is too large without
    // complaint: 3000000000 fails here. The limit is the same on both sides of zero, so
    // -2147483648 fails too.
    if (std::abs(_value->get<double>()) > std::numeric_limits<int>::max())
        Fail(fmt::format("{} is out of range", _value->dump()));
    return _value->get<int>();
}

double DataNode::AsNumber() const
{
    Expect(IsNumber(), "a number");
    if (std::abs(_value->get<double>()) > std::numeric_limits<float>::max())
        Fail(fmt::format("{} is out of range", _value->dump()));
    return _value->get<double>();
}

const std::string& DataNode::AsText() const
{
    Expect(IsText(), "a text");
    // A reference into the document, good only while some node of that document lives.
    return _value->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Items() const
{
    Expect(IsList(), "a list");
    std::vector<DataNode> items;
    items.reserve(_value->size());
    for (const Json& item : *_value)
        items.push_back({_document, item});
    return items;
}

std::vector<DataNode::Member> DataNode::Members() const
{
    Expect(IsObject(), "an object");
    std::vector<Member> members;
    members.reserve(_value->size());
    // The keys are views of the document's own strings; the node beside each key keeps them alive.
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>())
        members.emplace_back(key, DataNode(_document, value));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const
{
    Expect(IsObject(), "an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>())
    {
        // A member whose value is null is found like any other; only an absent key gives nullopt.
        if (name == key)
            return DataNode(_document, value);
    }
    return std::nullopt;
}

DataNode DataNode::Get(std::string_view key) const
{
    if (const auto member = Find(key))
        return *member;
    Fail(fmt::format("\"{}\" is missing", key));
}

std::string DataNode::Place() const
{
    // The root has an empty path and is named by its file alone. Below a root object the path
    // starts with a dot, which is dropped; below a root list it starts with a bracket, which
    // stays.
    std::string path = PathTo(_document->Root, _value).value_or("");
    if (path.starts_with('.'))
        path.erase(0, 1);
    return path.empty() ? _document->FileName : fmt::format("{}: {}", _document->FileName, path);
}

void DataNode::Fail(std::string_view problem) const
{
    throw ContentError(fmt::format("{}: {}", Place(), problem));
}

void DataNode::Expect(bool holds, std::string_view kind) const
{
    if (!holds)
        Fail(fmt::format("expected {}", kind));
}

} // namespace cellblock
