#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cellblock
{

/// A value in a JSON document that knows where it stands. Asking it for what it is not throws a ContentError that
/// names the file and the path.
class DataNode
{
public:
    using Member = std::pair<std::string_view, DataNode>;

    /// Reads JSON with comments.
    static DataNode Parse(std::string fileName, std::string_view text);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;

    /// A number that a float can hold.
    double AsNumber() const;
    const std::string& AsText() const;
    std::vector<DataNode> Items() const;
    std::vector<Member> Members() const;

    std::optional<DataNode> Find(std::string_view key) const;

    /// A member that must be there.
    DataNode Get(std::string_view key) const;

    /// The file and the path, as in `level.json: children[Room1].position`.
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
};

} // namespace cellblock
