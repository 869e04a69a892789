/*
 * Checks how numbers, durations and imported tokens are turned into text. The printer works on a
 * small Localization made by hand, so the expected suffixes do not depend on the texts of the
 * game.
 */
#include "engine/base/Log.h"
#include "game/core/Localization.h"
#include "game/core/PrettyPrint.h"

#include <gmock/gmock.h>

namespace cellblock
{

namespace
{

const Localization TEXTS{
    .Data = {{"exp3", {"", "K"}}, {"exp6", {"", "M"}}, {"exp12", {"", "T"}}, {"MM", {"", "m"}}, {"SS", {"", "s"}}}};

TEST(TextsTest, ShortensNumbers)
{
    const PrettyPrint print(&TEXTS);
    // The suffix is chosen before rounding: 999'999 is 999.999 thousand and comes out as 1000K,
    // not as 1.00M.
    const std::pair<float, std::string> cases[] = {
        {0, "0"},           {2.5f, "2.5"},     {0.125f, "0.13"},   {999, "999"},       {1000, "1.00K"},
        {1250, "1.25K"},    {10'000, "10.0K"}, {10'500, "10.5K"},  {12'340, "12.34K"}, {100'000, "100K"},
        {999'999, "1000K"}, {2e6f, "2.00M"},   {2e12f, "2.00e12"}, {-5000, "-5000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(print.ToFormattedString(value), text);
    // Cut down and not rounded to the nearest, as 1.999 thousand gives 1K.
    EXPECT_EQ(print.ToFormattedRoundedString(1999), "1K");
}

TEST(TextsTest, WritesDurations)
{
    const PrettyPrint print(&TEXTS);
    // A second that has begun counts in full: 64.2 becomes 65, which is one minute and five.
    EXPECT_EQ(print.ToTimeStr(64.2f, 0, false, false), "1:5");
    EXPECT_EQ(print.ToTimeStr(65, 0, false, true), "1m 5s");
    EXPECT_EQ(print.ToTimeStr(3600, 0, false, false), "1");
    EXPECT_EQ(print.ToTimeStr(3600, 0, true, false), "1:0:0");
    EXPECT_EQ(print.ToTimeStr(0, 0, false, false), "0");
    // This is 1 day, 1 hour, 1 minute and 1 second; the limit of 2 keeps the two largest units.
    EXPECT_EQ(print.ToTimeStr(90'061, 2, false, false), "1:1");
}

TEST(TextsTest, FindsImportedTokensWhateverTheirCase)
{
    Log log;
    // Keeps the expected warning out of the printed log, while OnMessage still hears it.
    log.PrintFrom = LogLevel::Error;
    std::vector<std::string> warnings;
    log.OnMessage.Add([&](LogLevel, std::string_view message) { warnings.emplace_back(message); });

    Localization texts{.Data = {{"SOUND", {"", "Sound"}}, {"Sound", {"", "Noise"}}, {"Bare", {}}, {"empty", {}}},
                       .ExpData = {{"exp3", {"", "K"}}}};
    texts.OnParsed(log);

    EXPECT_EQ(texts.Get("SOUND"), "Sound");
    EXPECT_EQ(texts.Get("Bare"), "bare");
    EXPECT_EQ(texts.Get("empty"), "");
    EXPECT_EQ(texts.Get("exp3"), "K");
    EXPECT_EQ(texts.Get("Unknown"), "Unknown");
    EXPECT_THAT(warnings, testing::ElementsAre("\"sound\" token already exists in localization"));
}

} // namespace

} // namespace cellblock
