/*
 * Pins down how tab-separated sheets are parsed and how an import turns them into balance.json and
 * localization.json. The Workbook tests work on strings alone. The import tests put their sheets
 * into a temporary folder, run the import there, and then read the results back through Content or
 * look for the files on disk.
 */
#include "sheets/SheetImport.h"
#include "engine/base/Log.h"
#include "engine/data/Content.h"
#include "engine/data/ContentError.h"
#include "engine/data/Fields.h"
#include "game/core/Localization.h"
#include "game/core/balance/BalanceConfig.h"
#include "sheets/SheetFiles.h"
#include "sheets/Workbook.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace cellblock
{

namespace
{

using testing::HasSubstr;

class SheetImportTest : public testing::Test
{
protected:
    void Import(const std::vector<NamedText>& sheets)
    {
        ReplaceSheets(_folder.Path() / "sheets", sheets);
        ImportFolder(_folder.Path() / "sheets", _folder.Path(), _content, _log);
    }

    TemporaryFolder _folder;
    // Built from the folder's path, so it has to be declared after _folder: members are
    // constructed in the order of their declaration.
    Content _content{{_folder.Path(), CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR}};
    Log _log;
};

TEST(Workbook, CommentRowsAndColumnsGoAndCellsKeepTheirPlaces)
{
    // The lone \r ends a line as \r\n and \n do. The #gone row and the #note column with its x
    // drop out, and the quotes do not hold the tab together, which leaves four cells: 1, #kept, "q
    // and r".
    const DataTable table = DataTable::Parse("T", "a\t#note\tb\r\n#gone\t1\r1\tx\t#kept\t\"q\tr\"\n", '\t');
    ASSERT_EQ(table.Rows.size(), 2);
    const DataRow& row = table.Rows[1];
    ASSERT_EQ(row.Cells.size(), 4);
    EXPECT_EQ(row.Cells[1].RawData, "#kept");
    // Places count from zero in the text as it was written, dropped row and column included: the
    // cell is in the third line and the third column, hence 2:2.
    EXPECT_EQ(Workbook{"W"}.Describe(table, row, row.Cells[1]), "(W:T:2:2)");
    EXPECT_EQ(DataTable::Parse("T", "a\t#note", '\t').Rows[0].Cells.size(), 2);
}

TEST(Workbook, NumbersAreReadAsSpreadsheetsWriteThem)
{
    EXPECT_EQ(TryParseFloat("1 234,5"), 1234.5);
    // The escape takes exactly four hex digits, so this is 1, a no-break space and 000.
    EXPECT_EQ(TryParseFloat("+1\u00A0000"), 1000);
    EXPECT_EQ(TryParseFloat("-1,5E+2"), -150);
    for (const char* text : {"", "twelve", "1,2,3", "inf", "+-1"})
        EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST_F(SheetImportTest, FillsConstantsListsAndTextsAndKeepsTheRest)
{
    // A row of Points with an empty first cell goes on with the point above. Capacity joins level
    // 1, the row with a 2 opens level 2, and Trash starts a second point without levels.
    Import({{"Constants.csv", "key\tvalue\nStartSoft\t1 000\nRewardCaseConfig.Cooldown\t7,5"},
            {"Tasks.csv", "ID\tRegion\tTaskType\tActionCount\tVar1\tRewardText\n1\t1\tBuyPoint\t1\t2\tsoft-150"},
            {"Points.csv", "Type\tLevels.Level\tLevels.Params.ParamType\tLevels.Params.BaseValue\n"
                           "BaseGenerator\t1\tTimer\t2\n\t\tCapacity\t3\n\t2\tTimer\t1\nTrash"},
            {"Localization.csv", "Token\tRu\tEn\nHELLO\tПривет\tHello\nSoon\tСкоро"}});

    const auto balance = ReadAs<BalanceConfig>(_content.ReadData("balance.json"), _content);
    EXPECT_EQ(balance.StartSoft, 1000);
    EXPECT_EQ(balance.RewardCaseConfig.Cooldown, 7.5f);
    EXPECT_EQ(balance.Tasks.at(0).Var1, "2");
    EXPECT_EQ(balance.Tasks.at(0).Reward->Amount, 150);
    ASSERT_EQ(balance.Points.size(), 2);
    EXPECT_EQ(balance.Points[0].GetParam(1, GameParamType::Capacity).BaseValue, 3);
    EXPECT_EQ(balance.Points[0].Levels.size(), 2);
    // No Ranks sheet was given, so the ranks have to come from the content that was there before.
    EXPECT_FALSE(balance.Ranks.empty());
    const auto texts = ReadAs<Localization>(_content.ReadData("localization.json"), _content);
    EXPECT_EQ(texts.Get("HELLO"), "Hello");
    // The row for Soon ends before its En column; neither an empty text nor the Russian one may
    // take its place.
    EXPECT_EQ(texts.Get("Soon"), "soon");
}

TEST_F(SheetImportTest, ABadCellIsNamedAndNothingIsWritten)
{
    // Rows and columns are named as a spreadsheet shows them, rows from 1 and columns from A, with
    // comments counted. In the first case the bad cell is in row 3, column C, though a comment row
    // and a comment column come before it.
    const std::pair<NamedText, const char*> cases[] = {
        {{"Ranks.csv", "Level\t#why\tNeedExp\n#note\n1\t\tlots"}, "sheet Ranks, row 3, column C: expected a whole"},
        {{"Ranks.csv", "Level\tNeedExp\tColour\n1\t5\tred"}, "sheet Ranks, row 2, column C: unknown field"},
        {{"Boosts.csv", "Id\tPlacement\tK\tDuration\n1\tBoostNap\t1\t1"}, "sheet Boosts, row 2, column B"},
        {{"Constants.csv", "key\tvalue\nStartSoft"}, "sheet Constants, row 2, column B: the value is missing"},
        {{"Constants.csv", "key\tvalue\nStartSoft.More\t1"}, "sheet Constants, row 2, column A"},
        {{"LocalizationExp.csv", "Token\tRu\tEn\nexp3\t\xFF\tK"}, "sheet LocalizationExp, row 2, column B"},
    };
    for (const auto& bad : cases)
    {
        // A good sheet goes along with each bad one, so an import that wrote as it went would
        // leave localization.json behind and fail the last check.
        const NamedText texts{"Localization.csv", "Token\tRu\tEn\nA\tb\tc"};
        EXPECT_THAT(([&] { Import({bad.first, texts}); }), testing::ThrowsMessage<ContentError>(HasSubstr(bad.second)));
    }
    EXPECT_THROW(Import({{"Constants.csv", "key\tvalue"}, {"LocalizationExp.csv", "Token\tRu\tEn"}}), ContentError);
    EXPECT_FALSE(exists(_folder.Path() / "balance.json") || exists(_folder.Path() / "localization.json"));
}

} // namespace

} // namespace cellblock
