#include "engine/data/DataNode.h"

#include "engine/data/ContentError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace cellblock
{

using Json = nlohmann::ordered_json;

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
    const auto name = item.find("name");
    return name != item.end() && name->is_string() ? name->get<std::string>() : index;
}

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
    const auto limitDepth = [&fileName](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH)
            throw ContentError(fmt::format("{}: nested too deeply", fileName));
        return true;
    };

    try
    {
        const auto document = std::make_shared<Document>();
        document->Root = Json::parse(text, limitDepth, true, true);
        document->FileName = std::move(fileName);
        return {document, document->Root};
    }
    catch (const Json::exception& error)
    {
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
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>())
        members.emplace_back(key, DataNode(_document, value));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const
{
    Expect(IsObject(), "an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>())
    {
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
