#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

class Fields;
class Log;

/// A language's value is its place in a list of translations.
enum class Language
{
    None = -1,
    Ru = 0,
    En = 1,
};

struct LocalizationData
{
    std::string Token;
    std::vector<std::string> Translations;

    void Describe(Fields& fields);
};

/// The interface texts by token, from localization.json. The game always speaks English.
struct Localization
{
    static constexpr std::size_t LANGUAGE_COUNT = 2;

    /// The table that look-ups search.
    std::vector<LocalizationData> Data;

    /// The number suffixes and the tutorial's texts as they are imported; OnParsed appends them to the table.
    std::vector<LocalizationData> ExpData;
    std::vector<LocalizationData> TutorialData;
    Language CurrentLanguage = Language::En;

    void Describe(Fields& fields);

    /// Tries the token as it is and then in lower case, as the import stores it. An unknown token is its own text.
    std::string Get(std::string_view token) const;

    /// Normalises freshly imported tables.
    void OnParsed(Log& log);
};

} // namespace cellblock
