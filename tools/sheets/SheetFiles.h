#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cellblock
{

inline constexpr char SHEET_SEPARATOR = '\t';
inline constexpr std::string_view SHEET_EXTENSION = ".csv";

struct NamedText
{
    std::string Name;
    std::string Text;
};

/// The sheet files in a folder, sorted.
std::vector<std::filesystem::path> ListSheets(const std::filesystem::path& folder);

/// Writes all the files beside their places, and only then moves them in. A private file is its owner's alone from
/// the moment it exists.
void WriteFiles(const std::filesystem::path& folder, const std::vector<NamedText>& files, bool isPrivate = false);

/// Throws unless the folder is missing or holds nothing but sheets.
void ExpectOnlySheets(const std::filesystem::path& folder);

/// Makes these files the folder's only sheets.
void ReplaceSheets(const std::filesystem::path& folder, const std::vector<NamedText>& files);

} // namespace cellblock
