/*
 * Starts whole games on prepared stores and checks what they load, save, set aside and tell the
 * player. HAND_WRITTEN is the sound save that the tests build on, and Changed derives variants of
 * it. Most tests use the preferences of the test devices, while StartOn runs a game on
 * FilePreferences over a real folder, so that the files can be examined. Run moves time forward,
 * and the tests count on the game having saved by itself within 3.1 seconds. Toasts shows what the
 * player is told, and _errors collects what is logged.
 */
#include "engine/device/FilePreferences.h"
#include "engine/ui/Text.h"
#include "game/composition/SaveSystem.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/core/SceneData.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/ui_framework/MessageUI.h"
#include "game/units/UnitFactory.h"
#include "support/GameTest.h"
#include "support/SmallDisk.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace cellblock
{

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Sections such as _gameDataStr are strings with JSON of their own inside, so their quotes carry
// backslashes, while PoliceSystemData is a plain object. A pattern given to Changed needs the
// backslashes of the part it aims at: the price of 100 written with them is found in
// _aiPolicemanData, not in PoliceSystemData.
const std::string HAND_WRITTEN =
    R"({"PoliceSystemData":{"UpgradableParams":[{"GameParamType":19,"ParamValueConfig":{"Level":2,"Price":100,"Value":1.0}}]},)"
    R"("_gameDataStr":"{\"Level\":0,\"Params\":[{\"Type\":1,\"Value\":150.0}],)"
    R"(\"Tasks\":[{\"Id\":2,\"CurrentCount\":2.0,\"Finished\":false}],\"LastTaskId\":1}",)"
    R"("_pointsDataStr":"{\"Region\":0,\"Points\":[)"
    R"({\"Region\":1,\"Id\":4,\"Level\":2,\"IsBought\":true,\"Type\":11,\"RemainingMoney\":0},)"
    R"({\"Region\":1,\"Id\":999,\"Level\":2,\"IsBought\":true,\"Type\":5,\"RemainingMoney\":0}]}",)"
    R"("_flagsDataStr":"{\"Flags\":[23,50,1]}",)"
    R"("_aiPolicemanData":"{\"UpgradableParams\":[{\"GameParamType\":19,)"
    R"(\"ParamValueConfig\":{\"Level\":2,\"Price\":100,\"Value\":1.0}}]}",)"
    R"("_upgradePlayerData":"{\"UpgradableParams\":[{\"GameParamType\":17,)"
    R"(\"ParamValueConfig\":{\"Level\":3,\"Price\":7,\"Value\":3.0}}]}",)"
    R"("_tasks":"","_lastTaskId":""})";

// Replaces the first match only: a new RemainingMoney lands in point 4 and leaves point 999 as it
// was. The searched text must occur, because find otherwise returns npos and replace throws
// std::out_of_range.
std::string Changed(std::string_view from, std::string_view to)
{
    std::string text = HAND_WRITTEN;
    return text.replace(text.find(from), from.size(), to);
}

class SaveTest : public GameTest
{
protected:
    // Set before any game starts; a test that wants the tutorial skipped turns it back on ahead of
    // its own Start.
    SaveTest() { _settings.SkipTutorial = false; }

    // The privacy_policy entry also serves as a marker: ExpectNewGame checks that a wipe has
    // removed it along with the save.
    void StartFrom(const std::string& text)
    {
        _devices.Preferences.SetString(SaveSystem::KEY, text);
        _devices.Preferences.SetInt("privacy_policy", 1);
        _devices.Preferences.Flush();
        Start();
    }

    /// Starts the game on a store of its own, as the programs do.
    void StartOn(IPreferences& store)
    {
        // The old game goes first, since make_unique would otherwise build the new one while the
        // old one is still alive. The new game works on the given store, so a test has to destroy
        // the game before the store.
        _game.reset();
        _game = std::make_unique<Game>(
            OwnContent(), Devices{store, _devices.Web, _devices.Links, _devices.Haptics, _devices.Notifications},
            _options);
        // A failed ASSERT_TRUE leaves only this helper; the calling test carries on.
        ASSERT_TRUE(RunUntil([this] { return _game->IsPlaying(); }, 5));
    }

    // Looked up afresh on each call, because every start builds a new game and a reference kept
    // from the old one would dangle. Id 4 in region 1 is the bought cell of HAND_WRITTEN.
    BasePointView& FourthCell() { return *Get<PointsFactory>().GetPoint(4, PointType::CellType1, 1); }

    // Reads the amount from the stored text and not from the running game. The result is -1 if the
    // snapshot has no Soft entry, which cannot be mistaken for a loaded balance, as a save with a
    // negative one is refused.
    static float SavedSoft(const IPreferences& store)
    {
        const auto params = Snapshot::Parse(store.GetString(SaveSystem::KEY).value_or("")).Params;
        const auto soft = std::ranges::find(params, GameParamType::Soft, &GameParamsData::Type);
        return soft == params.end() ? -1 : soft->Value;
    }

    std::vector<std::string> Toasts()
    {
        std::vector<std::string> texts;
        for (const MessageUI* toast : Get<SceneData>().UI()->GetComponentsInChildren<MessageUI>())
            texts.push_back(toast->Object().GetComponentInChildren<Text>()->GetText());
        return texts;
    }

    // The checks are chosen against HAND_WRITTEN, which has 150 Soft and a bought fourth cell, so
    // anything left over from a refused save shows up here.
    void ExpectNewGame()
    {
        EXPECT_FALSE(_devices.Preferences.HasKey(SaveSystem::KEY));
        EXPECT_FALSE(_devices.Preferences.HasKey("privacy_policy"));
        EXPECT_FALSE(Get<GameFlags>().Has(GameFlag::FirstTask));
        EXPECT_NE(Get<GameSystem>().Soft().Value(), 150);
        EXPECT_FALSE(FourthCell().IsBought());
        EXPECT_EQ(Get<TaskSystem>().LastTaskId(), 1);
    }
};

TEST(SnapshotTest, WritesTheFormatThatItReads)
{
    // Comparing text and not fields also fixes the order of keys, the order of flags and the way
    // numbers are written, such as 150.0.
    EXPECT_EQ(Snapshot::Parse(HAND_WRITTEN).ToText(), HAND_WRITTEN);
}

TEST_F(SaveTest, LoadsAHandWrittenDocument)
{
    StartFrom(HAND_WRITTEN);

    EXPECT_EQ(Get<GameSystem>().Soft().Value(), 150);
    EXPECT_TRUE(Get<GameFlags>().Has(GameFlag::TutorialSaveStep1));
    EXPECT_TRUE(FourthCell().IsBought());
    EXPECT_EQ(Get<UnitFactory>().GetAllSecurityPoliceman().size(), 1);
    // The 7 is the Price stored in _upgradePlayerData, so the price comes from the save as well.
    EXPECT_EQ(Get<UpgradePlayerSystem>().GetPrice(GameParamType::CriminalCapacity), 7);
    EXPECT_EQ(Get<TaskSystem>().GetTaskForUI()->ID(), 2);
    EXPECT_EQ(Get<TaskSystem>().GetTaskForUI()->CurrentCount(), 2);
}

TEST_F(SaveTest, SavesByItselfAndComesBackTheSame)
{
    _settings.SkipTutorial = true;
    Start();
    Get<GameSystem>().AddCurrency(GameParamType::Soft, 12.5f);
    Get<UpgradePlayerSystem>().UpgradeParam(GameParamType::PlayerSpeed);
    FourthCell().Buy(GameParamType::Soft, 3);
    // No save may exist after 2.9 seconds; the next 0.2 seconds go past the three-second mark.
    Run(2.9f);
    EXPECT_FALSE(_devices.Preferences.HasKey(SaveSystem::KEY));
    Run(0.2f);

    // The second Start runs on the same devices, so it loads what the first game left there.
    Snapshot before = Get<SaveSystem>().SaveData();
    Start();
    const Snapshot after = Get<SaveSystem>().SaveData();

    // Stations set flags of their own as they are restored.
    EXPECT_THAT(after.Flags, testing::IsSupersetOf(before.Flags));
    // With the flags made equal, the text comparison covers everything else in the snapshot.
    before.Flags = after.Flags;
    EXPECT_EQ(after.ToText(), before.ToText());
    EXPECT_EQ(FourthCell().GetRemainingMoney(), 3);
}

// Each entry has to be refused as a whole, even if a single value is wrong. Some are broken as
// text, such as the one without its closing brace; others are readable but out of bounds, such as
// 1e99, which no float can hold. The duplicated task and the last entry are about context: type 19
// is accepted in _aiPolicemanData but not in place of 17 in _upgradePlayerData. The array is built
// from HAND_WRITTEN during static initialization, so it must stay below it in this file.
const std::string DAMAGED[] = {
    "",
    HAND_WRITTEN.substr(0, HAND_WRITTEN.size() - 1),
    HAND_WRITTEN.substr(0, HAND_WRITTEN.size() / 2),
    Changed("150.0", "1e99"),
    Changed("[23,50,1]", "[23,50,1,300]"),
    Changed(R"(\"Type\":1,\"Value\":150.0)", R"(\"Type\":7,\"Value\":0)"),
    Changed(R"(\"Price\":100,\"Value\":1.0)", R"(\"Price\":100,\"Value\":5000.0)"),
    Changed(R"(\"Price\":7)", R"(\"Price\":null)"),

    // Values that no play can produce.
    Changed(R"(\"Type\":1,\"Value\":150.0)", R"(\"Type\":58,\"Value\":99.0)"),
    Changed(R"(\"Type\":1,\"Value\":150.0)", R"(\"Type\":58,\"Value\":5.5)"),
    Changed(R"(\"Type\":1,\"Value\":150.0)", R"(\"Type\":7,\"Value\":99.0)"),
    Changed(R"(\"Type\":1,\"Value\":150.0)", R"(\"Type\":1,\"Value\":-0.5)"),
    Changed(R"(\"Type\":1,\"Value\":150.0)", R"(\"Type\":57,\"Value\":-1.0)"),
    Changed(R"(\"LastTaskId\":1)", R"(\"LastTaskId\":1000000)"),
    Changed(R"(\"CurrentCount\":2.0)", R"(\"CurrentCount\":-1e30)"),
    Changed(R"(\"Tasks\":[{\"Id\":2,\"CurrentCount\":2.0,\"Finished\":false})",
            R"(\"Tasks\":[{\"Id\":2,\"CurrentCount\":2.0,\"Finished\":false},)"
            R"({\"Id\":2,\"CurrentCount\":2.0,\"Finished\":false})"),
    Changed(R"(\"Level\":2,\"IsBought\":true,\"Type\":11)", R"(\"Level\":1000000,\"IsBought\":true,\"Type\":11)"),
    Changed(R"(\"RemainingMoney\":0)", R"(\"RemainingMoney\":-5)"),
    Changed(R"(\"Price\":100,\"Value\":1.0)", R"(\"Price\":-1000000,\"Value\":1.0)"),
    Changed(R"(\"Price\":100,\"Value\":1.0)", R"(\"Price\":100,\"Value\":100.0)"),
    Changed(R"(\"Level\":3,\"Price\":7)", R"(\"Level\":300,\"Price\":7)"),
    Changed(R"(\"GameParamType\":17,)", R"(\"GameParamType\":19,)"),
};

TEST_F(SaveTest, ADamagedSaveComesBackFromTheCopyBeforeItAndSaysSo)
{
    for (const std::string& document : DAMAGED)
    {
        SCOPED_TRACE(document);
        _devices = {};
        // Builds three generations: 149 as the kept copy, 150 flushed after it, and then the
        // damaged document on top. Getting 150 back proves that the newest sound save is taken,
        // not merely any sound one.
        _devices.Preferences.SetString(SaveSystem::KEY, Changed("150.0", "149.0"));
        _devices.Preferences.KeepCopy();
        _devices.Preferences.SetString(SaveSystem::KEY, HAND_WRITTEN);
        _devices.Preferences.Flush();
        StartFrom(document);
        Run(1.1f);

        EXPECT_EQ(Get<GameSystem>().Soft().Value(), 150);
        EXPECT_TRUE(FourthCell().IsBought());
        EXPECT_EQ(Get<TaskSystem>().GetTaskForUI()->ID(), 2);
        EXPECT_THAT(Toasts(), ElementsAre("Your last save was damaged: an earlier one is loaded"));
        // The damaged text is kept unchanged and not discarded when the earlier save takes over.
        EXPECT_EQ(_devices.Preferences.SetAsideCopies().back().at(SaveSystem::KEY), document);

        // The copy that loaded is what the game goes on from, and what a second damaged save falls back to.
        Run(3.1f);
        // By now the game has had time to save again, so this second damage tests the copies that
        // it made itself after the recovery.
        _devices.Preferences.SetString(SaveSystem::KEY, document);
        _devices.Preferences.Flush();
        Start();
        EXPECT_EQ(Get<GameSystem>().Soft().Value(), 150);
        EXPECT_TRUE(FourthCell().IsBought());
    }
}

TEST_F(SaveTest, ANewGameStartsOnlyWhenNoCopyLoadsAndKeepsThemAll)
{
    for (const std::string& document : DAMAGED)
    {
        SCOPED_TRACE(document);
        _devices = {};
        // A lone brace cannot be parsed, so the kept copy fails as well and nothing is left to
        // fall back on.
        _devices.Preferences.SetString(SaveSystem::KEY, "{");
        _devices.Preferences.KeepCopy();
        StartFrom(document);
        ExpectNewGame();
        Run(1.1f);
        EXPECT_THAT(Toasts(), ElementsAre("Your saves were damaged: a new game begins"));
        // Set-aside copies are listed in the order they were tried: the current save first, then
        // the older one.
        EXPECT_EQ(_devices.Preferences.SetAsideCopies().at(0).at(SaveSystem::KEY), document);
        EXPECT_EQ(_devices.Preferences.SetAsideCopies().at(1).at(SaveSystem::KEY), "{");
        // Two documents failed, but one error is logged. Taking it out leaves the list empty for
        // the next document.
        EXPECT_THAT(std::exchange(_errors, {}), ElementsAre(StartsWith("(0004) Error. Load preview save. ")));
    }
}

TEST_F(SaveTest, WipesSilentlyBeforeTheFirstCheckpointOrWhenToldKeepingACopyOfAGame)
{
    // This document is well formed but its flags show no checkpoint reached, so it is dropped
    // without the toast that a damaged save brings.
    StartFrom(Changed("[23,50,1]", "[50,44]"));
    ExpectNewGame();
    EXPECT_THAT(Toasts(), IsEmpty());

    // The same outcome is now forced by a setting on a sound save, which therefore has to survive
    // as the kept copy.
    _settings.ClearSaves = true;
    StartFrom(HAND_WRITTEN);
    ExpectNewGame();
    EXPECT_EQ(_devices.Preferences.KeptCopy().at(SaveSystem::KEY), HAND_WRITTEN);
}

/// The files of a store, by name.
std::map<std::string, std::string> ReadFiles(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        std::ostringstream text;
        // Binary mode keeps the bytes as they are, which the byte-for-byte comparisons rely on.
        // The temporary stream lives until the end of this statement, long enough for its buffer
        // to be read.
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

// The snapshot becomes a string value inside the store's own JSON, so a reader has to parse twice:
// the store first, then the text under SaveSystem::KEY.
std::string StoreOf(const std::string& snapshot)
{
    return nlohmann::json{{SaveSystem::KEY, snapshot}, {"privacy_policy", "1"}}.dump();
}

TEST_F(SaveTest, ACopyWithoutAGameOrWithLessOfOneGivesWayToAnOlderGameWhichIsNeverOverwritten)
{
    const std::string game = StoreOf(HAND_WRITTEN);
    const std::string early = StoreOf(Changed("[23,50,1]", "[50,44]"));
    const std::string noSnapshot = R"({"privacy_policy":"1"})";
    struct Case
    {
        std::string Current;
        std::string Previous;
        std::string Wiped;
    };
    // In the first three cases the full game is in the previous file, in the last three only in
    // the wiped one, behind a current and a previous file without it.
    const Case cases[] = {
        {"{}", game, ""},    {noSnapshot, game, ""},    {early, game, ""},
        {"{}", early, game}, {early, noSnapshot, game}, {early, "", game},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Current + " | " + test.Previous + " | " + test.Wiped);
        const TemporaryFolder folder;
        const std::pair<const char*, const std::string*> copies[] = {{"preferences.json", &test.Current},
                                                                     {"preferences.previous.json", &test.Previous},
                                                                     {"preferences.wiped.json", &test.Wiped}};
        for (const auto& [name, text] : copies)
        {
            // A file is written only for a text with content. The temporary stream closes at the
            // end of the statement, so the files are complete before the store opens them.
            if (!text->empty())
                std::ofstream(folder.Path() / name) << *text;
        }

        Log log;
        std::optional<FilePreferences> store(std::in_place, folder.Path(), log);
        StartOn(*store);
        Run(1.1f);
        EXPECT_THAT(Toasts(), ElementsAre("Your last save was damaged: an earlier one is loaded"));
        // Play goes on long enough for a number of saves, each of which could push the older
        // copies out.
        Run(29);
        EXPECT_TRUE(FourthCell().IsBought());
        EXPECT_EQ(Get<TaskSystem>().GetTaskForUI()->ID(), 2);
        // The store may go only after the game that uses it, and both are gone before the files
        // are read.
        _game.reset();
        store.reset();

        // What stood before the game is set aside byte for byte; the game goes on in the newest copy.
        const std::map<std::string, std::string> files = ReadFiles(folder.Path());
        EXPECT_EQ(files.at("preferences.json.damaged"), test.Current);
        const Snapshot saved =
            Snapshot::Parse(FilePreferences::Parse(files.at("preferences.json"))->at(SaveSystem::KEY));
        EXPECT_THAT(saved.Flags, testing::Contains(GameFlag::TutorialSaveStep1));
        EXPECT_THAT(saved.Points, testing::Contains(testing::FieldsAre(1, 4, 2, true, PointType::CellType1, 0)));
        // Here the game came out of the wiped file, which must still hold its original bytes after
        // all those saves.
        if (test.Previous != game)
        {
            EXPECT_EQ(files.contains("preferences.previous.json.damaged"), !test.Previous.empty());
            EXPECT_EQ(files.at("preferences.wiped.json"), game);
        }
    }
}

TEST_F(SaveTest, ASaveThatFailsIsShownUntilOneWorksAndLogsOnce)
{
    Start();
    EXPECT_EQ(Get<SaveSystem>().UnsavedWarning(), std::nullopt);
    _devices.Preferences.FailsFlushes = FlushFailure{"SAVE_DISK_FULL"};
    Run(3.1f);
    const char* told = "The game cannot be saved: the disk is full";
    EXPECT_THAT(Toasts(), ElementsAre(told));
    // More saves fail in these six seconds, but neither a second toast nor a second error may come
    // of it.
    Run(6);
    EXPECT_THAT(Toasts(), ElementsAre(told));
    EXPECT_THAT(std::exchange(_errors, {}), ElementsAre(told));
    EXPECT_EQ(Get<SaveSystem>().UnsavedWarning(), "The last moments of play could not be saved: the disk is full");
    EXPECT_TRUE(_game->IsPlaying());

    _devices.Preferences.FailsFlushes.reset();
    Get<GameSystem>().AddCurrency(GameParamType::Soft, 1234);
    Run(3.1f);
    // Whatever was set but not flushed is thrown away, so the amount read next is one that a
    // successful flush has stored.
    _devices.Preferences.DropUnflushed();
    EXPECT_EQ(SavedSoft(_devices.Preferences), Get<GameSystem>().Soft().Value());
    EXPECT_EQ(Get<SaveSystem>().UnsavedWarning(), std::nullopt);
    Run(1);
    EXPECT_THAT(Toasts(), IsEmpty());

    // A success lies in between, so this counts as a new failure and is logged again, this time
    // with the folder in its text.
    _devices.Preferences.FailsFlushes = FlushFailure{"SAVE_FOLDER_NOT_WRITABLE", "/saves"};
    Run(3.1f);
    EXPECT_THAT(std::exchange(_errors, {}),
                ElementsAre("The game cannot be saved: the folder /saves cannot be written"));
}

TEST_F(SaveTest, ASaveOnAFullDiskIsToldAndMadeOnceThereIsRoom)
{
    const SmallDisk disk;
    if (!disk.Problem().empty())
        GTEST_SKIP() << disk.Problem();

    Log log;
    std::optional<FilePreferences> store(std::in_place, disk.Path(), log);
    StartOn(*store);
    // Filled only once the game is playing, so that starting up does not run into the full disk.
    disk.Fill();
    Get<GameSystem>().AddCurrency(GameParamType::Soft, 1234);
    Run(3.1f);
    EXPECT_THAT(Toasts(), ElementsAre("The game cannot be saved: the disk is full"));
    Run(3);
    EXPECT_THAT(std::exchange(_errors, {}), ElementsAre("The game cannot be saved: the disk is full"));

    disk.Free();
    Run(3.1f);
    const float soft = Get<GameSystem>().Soft().Value();
    // Both are destroyed and the folder is opened again, so the amount compared below comes from
    // the disk and not from memory.
    _game.reset();
    store.reset();
    store.emplace(disk.Path(), log);
    EXPECT_EQ(SavedSoft(*store), soft);
    store.reset();
}

} // namespace

} // namespace cellblock
