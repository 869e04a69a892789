/*
 * Finds content files by relative name, reads them and caches the assets made from them. Texts in
 * _overrides win over the folders, which are searched in their order. LoadAsset puts an empty
 * entry in _assets before the maker runs, and ExpectLoadable takes such an entry as the sign that
 * a file is being loaded from within itself.
 */
#include "engine/data/Content.h"

#include "engine/data/ContentError.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

namespace cellblock
{

namespace fs = std::filesystem;

bool Content::Exists(const std::string& file) const
{
    return _overrides.contains(file) || !Locate(file).empty();
}

std::string Content::ReadFile(const std::string& file) const
{
    if (const auto text = _overrides.find(file); text != _overrides.end())
        return text->second;

    // Locate gives an empty path for a file it does not find; opening that fails, so a missing
    // file ends in the same error as an unreadable one.
    const std::ifstream stream(Locate(file), std::ios::binary);
    if (!stream)
        throw ContentError(fmt::format("{}: the file is missing or cannot be read", PathOf(file)));

    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

DataNode Content::ReadData(const std::string& file) const
{
    return DataNode::Parse(PathOf(file), ReadFile(file));
}

std::string Content::PathOf(const std::string& file) const
{
    if (_overrides.contains(file))
        return file;

    fs::path path = Locate(file);
    if (path.empty() && !_folders.empty())
        path = _folders.front() / fs::path(file).lexically_normal();
    std::error_code unknown;
    const fs::path whole = path.empty() ? fs::path(file) : fs::absolute(path, unknown);
    return whole.empty() ? path.generic_string() : whole.lexically_normal().generic_string();
}

std::vector<std::string> Content::List(const std::string& folder) const
{
    // A set, because several folders and an override can hold the same name; it also sorts the
    // names.
    std::set<std::string> names;
    const auto add = [&names](fs::path file) {
        if (file.extension() == ".json")
            names.insert(file.replace_extension().generic_string());
    };

    for (const fs::path& root : _folders)
    {
        std::error_code absent;
        // With the error code, a folder that does not exist gives an empty walk instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent))
            add(entry.path().lexically_relative(root / folder));
    }
    for (const auto& [file, text] : _overrides)
    {
        // The slash keeps "levels2/a.json" out of "levels", while "levels/a/b.json" is listed as
        // "a/b".
        if (file.starts_with(folder + "/"))
            add(file.substr(folder.size() + 1));
    }
    return {names.begin(), names.end()};
}

std::string Content::FileOf(std::string_view folder, std::string_view name)
{
    return fmt::format("{}/{}.json", folder, name);
}

fs::path Content::Locate(const std::string& file) const
{
    const fs::path relative = fs::path(file).lexically_normal();
    // Checked after normalising, when any climb out of the folder stands at the front: "a/../../b"
    // has become "../b" and is refused, but "a/../b" is just "b".
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};

    for (const fs::path& folder : _folders)
    {
        std::error_code absent;
        if (fs::is_regular_file(folder / relative, absent))
            return folder / relative;
    }
    return {};
}

void Content::ExpectLoadable(const DataNode& name, TypeId type, const std::string& file) const
{
    const auto asset = _assets.find({type, file});
    if (asset == _assets.end() && !Exists(file))
        name.Fail(fmt::format("there is no file {}", file));
    if (asset != _assets.end() && !asset->second)
        name.Fail(fmt::format("{} contains itself", file));
}

const void* Content::LoadAsset(TypeId type, const std::string& file, Maker make)
{
    // The maker may load further assets and so add entries; a map keeps this iterator valid
    // meanwhile.
    const auto [asset, isNew] = _assets.try_emplace({type, file});
    try
    {
        if (isNew)
            asset->second = make(ReadData(file), *this);
    }
    catch (...)
    {
        // An empty entry left behind would make the next attempt report that the file contains
        // itself.
        _assets.erase(asset);
        throw;
    }
    return asset->second.get();
}

} // namespace cellblock
