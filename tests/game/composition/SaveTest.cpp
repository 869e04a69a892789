#include "game/composition/SaveSystem.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/units/UnitFactory.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

using testing::ElementsAre;
using testing::StartsWith;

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

std::string Changed(std::string_view from, std::string_view to)
{
    std::string text = HAND_WRITTEN;
    return text.replace(text.find(from), from.size(), to);
}

class SaveTest : public GameTest
{
protected:
    SaveTest() { _settings.SkipTutorial = false; }

    void StartFrom(const std::string& text)
    {
        _devices.Preferences.SetString(SaveSystem::KEY, text);
        _devices.Preferences.SetInt("privacy_policy", 1);
        _devices.Preferences.Flush();
        Start();
    }

    BasePointView& FourthCell() { return *Get<PointsFactory>().GetPoint(4, PointType::CellType1, 1); }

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
    EXPECT_EQ(Snapshot::Parse(HAND_WRITTEN).ToText(), HAND_WRITTEN);
}

TEST_F(SaveTest, LoadsAHandWrittenDocument)
{
    StartFrom(HAND_WRITTEN);

    EXPECT_EQ(Get<GameSystem>().Soft().Value(), 150);
    EXPECT_TRUE(Get<GameFlags>().Has(GameFlag::TutorialSaveStep1));
    EXPECT_TRUE(FourthCell().IsBought());
    EXPECT_EQ(Get<UnitFactory>().GetAllSecurityPoliceman().size(), 1);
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
    Run(2.9f);
    EXPECT_FALSE(_devices.Preferences.HasKey(SaveSystem::KEY));
    Run(0.2f);

    Snapshot before = Get<SaveSystem>().SaveData();
    Start();
    const Snapshot after = Get<SaveSystem>().SaveData();

    // Stations set flags of their own as they are restored.
    EXPECT_THAT(after.Flags, testing::IsSupersetOf(before.Flags));
    before.Flags = after.Flags;
    EXPECT_EQ(after.ToText(), before.ToText());
    EXPECT_EQ(FourthCell().GetRemainingMoney(), 3);
}

TEST_F(SaveTest, ABadDocumentLeavesACleanNewGameAndACopy)
{
    const std::string documents[] = {
        "",
        HAND_WRITTEN.substr(0, HAND_WRITTEN.size() / 2),
        Changed("150.0", "1e99"),
        Changed("[23,50,1]", "[23,50,1,300]"),
        Changed(R"(\"Type\":1,\"Value\":150.0)", R"(\"Type\":7,\"Value\":0)"),
        Changed(R"(\"Price\":100,\"Value\":1.0)", R"(\"Price\":100,\"Value\":5000.0)"),
        Changed(R"(\"Price\":7)", R"(\"Price\":null)"),
    };
    for (const std::string& document : documents)
    {
        SCOPED_TRACE(document);
        StartFrom(document);
        ExpectNewGame();
        EXPECT_EQ(_devices.Preferences.KeptCopy().at(SaveSystem::KEY), document);
        EXPECT_THAT(std::exchange(_errors, {}), ElementsAre(StartsWith("(0004) Error. Load preview save. ")));
    }
}

TEST_F(SaveTest, WipesSilentlyBeforeTheFirstCheckpointOrWhenTold)
{
    StartFrom(Changed("[23,50,1]", "[50,44]"));
    ExpectNewGame();

    _settings.ClearSaves = true;
    StartFrom(HAND_WRITTEN);
    ExpectNewGame();
}

} // namespace

} // namespace cellblock
