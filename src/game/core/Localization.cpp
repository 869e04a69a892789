/*
 * Loads the text table, normalises it once after import and answers look-ups from it. Describe
 * reads only the main table; OnParsed cleans that and then appends the two extra tables, so that
 * Get has a single list to search.
 */
#include "game/core/Localization.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "game/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace cellblock
{

void LocalizationData::Describe(Fields& fields)
{
    fields.Required("Token", Token);
    fields.Required("Translations", Translations);
    fields.Check(Translations.size() == Localization::LANGUAGE_COUNT, "Translations",
                 "expected a Russian and an English text");
}

void Localization::Describe(Fields& fields)
{
    fields.Required("Data", Data);
}

std::string Localization::Get(std::string_view token) const
{
    auto entry = std::ranges::find(Data, token, &LocalizationData::Token);
    if (entry == Data.end())
        entry = std::ranges::find(Data, ToLower(token), &LocalizationData::Token);

    // Language::None is -1 and turns into a huge column here, which fails the size test and gives
    // back the token.
    const auto column = static_cast<std::size_t>(CurrentLanguage);
    return entry != Data.end() && column < entry->Translations.size() ? entry->Translations[column]
                                                                      : std::string(token);
}

void Localization::OnParsed(Log& log)
{
    std::set<std::string> seen;
    for (LocalizationData& entry : Data)
    {
        entry.Token = ToLower(entry.Token);
        if (!seen.insert(entry.Token).second)
        {
            log.Warning(fmt::format("\"{}\" token already exists in localization", entry.Token));
            // Get stops at the first match, so a repeated entry is never reached and needs no
            // filling.
            continue;
        }

        entry.Translations.resize(std::max(entry.Translations.size(), LANGUAGE_COUNT));
        // A missing text shows its token instead; only the "empty" token may stay blank.
        if (entry.Token != "empty")
            std::ranges::replace(entry.Translations, std::string(), entry.Token);
    }
    // Appended after the loop, these keep their tokens' case and lose to an equal token in the
    // main table.
    Data.insert(Data.end(), ExpData.begin(), ExpData.end());
    Data.insert(Data.end(), TutorialData.begin(), TutorialData.end());
}

} // namespace cellblock
