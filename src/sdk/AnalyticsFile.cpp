/*
 * Writes each analytics event as one line of JSON, moving a full file aside first.
 */
#include "sdk/AnalyticsFile.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace cellblock
{

namespace
{

using Json = nlohmann::ordered_json;

struct ToJson
{
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

} // namespace

void AnalyticsFile::Append(std::string_view service, std::string_view name, const AnalyticsParameters& parameters)
{
    if (_path.empty())
        return;

    Json line{{"service", service}, {"event", name}, {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters)
        line["parameters"][parameter.Name] = std::visit(ToJson(), parameter.Value);

    std::error_code error;
    // A missing file sets the error and skips the rename. The size is checked before the write, so
    // the last line may carry a file past MAX_BYTES.
    if (const std::uintmax_t size = std::filesystem::file_size(_path, error); !error && size >= MAX_BYTES)
        std::filesystem::rename(_path, _path.string() + ".old", error);
    // Invalid UTF-8 is replaced by a substitute character, where the default handler would throw.
    std::ofstream(_path, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace cellblock
