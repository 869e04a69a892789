#pragma once

#include "engine/base/Names.h"
#include "engine/data/DataNode.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cellblock
{

/// The game's content: files under a folder, and the assets made from them, each read once. Assets never change, so
/// several games can share one Content.
class Content
{
public:
    /// A file is taken from the first folder that has it.
    explicit Content(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// Puts a text in the place of a file, before that file is first used.
    void Override(const std::string& file, std::string text) { _overrides[file] = std::move(text); }

    bool Exists(const std::string& file) const;

    /// The whole path of a file, for messages: where it was found, or else where the first folder would have it. A
    /// file put in place by `Override` keeps its name.
    std::string PathOf(const std::string& file) const;
    std::string ReadFile(const std::string& file) const;
    DataNode ReadData(const std::string& file) const;

    /// The names, without ".json", of the data files in and below a folder, relative to it and sorted.
    std::vector<std::string> List(const std::string& folder) const;

    /// The asset in `<Asset::FOLDER>/<name>.json`, made by `Asset(const DataNode&, Content&)`.
    template <class Asset>
    const Asset& Load(std::string_view name)
    {
        const Maker make = [](const DataNode& data, Content& content) -> std::shared_ptr<const void> {
            return std::make_shared<const Asset>(data, content);
        };
        return *static_cast<const Asset*>(LoadAsset(TypeIdOf<Asset>(), FileOf(Asset::FOLDER, name), make));
    }

    /// The asset that a text in another file names. If there is none, the error points at that text.
    template <class Asset>
    const Asset& Load(const DataNode& name)
    {
        ExpectLoadable(name, TypeIdOf<Asset>(), FileOf(Asset::FOLDER, name.AsText()));
        return Load<Asset>(name.AsText());
    }

private:
    using Maker = std::shared_ptr<const void> (*)(const DataNode&, Content&);

    static std::string FileOf(std::string_view folder, std::string_view name);
    std::filesystem::path Locate(const std::string& file) const;
    void ExpectLoadable(const DataNode& name, TypeId type, const std::string& file) const;
    const void* LoadAsset(TypeId type, const std::string& file, Maker make);

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, std::string> _overrides;

    /// An asset that is being made has an empty entry.
    std::map<std::pair<TypeId, std::string>, std::shared_ptr<const void>> _assets;
};

} // namespace cellblock
