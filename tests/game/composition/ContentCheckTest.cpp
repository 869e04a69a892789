/*
 * Puts one mistake at a time into the content and requires the content check to refuse it with a
 * message that names the place. The first part runs CheckContent on whole content with one family
 * of rules, and also starts a game on two of the mistakes. The second hands CheckBalance numbers
 * just past their limits, and the third builds a single template for CheckTemplate. In all three a
 * piece of text is replaced through Override before the content is read. The pieces are matched
 * literally, so a change to the content files can call for a change to the tables here.
 */
#include "game/composition/check/ContentCheck.h"
#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/data/ContentError.h"
#include "engine/data/Fields.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "game/composition/GameComponents.h"
#include "game/composition/GameConfigs.h"
#include "game/composition/SaveSystem.h"
#include "game/composition/check/BalanceRules.h"
#include "game/composition/check/TemplateRules.h"
#include "game/core/balance/BalanceConfig.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

/// Mistakes that need no family of rules: loading the content, or finding its levels, refuses them.
constexpr ContentRules LOADING{};

// One edit of a content file and the complaint it must cause. The edit works on plain text and
// knows nothing of JSON, so it can produce broken syntax as easily as a bad value.
struct Mistake
{
    std::string File;
    // Has to occur in the file exactly, with the same spaces and the same order of fields. Only
    // its first occurrence is replaced, so it must be long enough to reach the row that is meant.
    std::string Right;
    std::string Wrong;
    // A regular expression that is searched for anywhere in the message, unless it starts with ^.
    // Signs such as + and brackets need two backslashes in these ordinary string literals; some
    // rows put a dot in place of a bracket, as in "Tasks.ID 2.".
    std::string Message;

    /// The rules that find it, which are all that the test runs.
    ContentRules Rules;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// Mistake. A failing case is then shown by its file instead of by the bytes of the struct.
void PrintTo(const Mistake& mistake, std::ostream* stream)
{
    *stream << mistake.File;
}

/// Makes the mistake in the test's own copy of the content.
void Make(Content& content, const Mistake& mistake)
{
    std::string text = content.ReadFile(mistake.File);
    // Tells which text the file no longer holds. Without it, find would return npos and replace
    // would throw std::out_of_range, which names neither the file nor the text. ASSERT_THAT
    // returns from the function it stands in, which therefore has to be void.
    ASSERT_THAT(text, testing::HasSubstr(mistake.Right));
    content.Override(mistake.File, text.replace(text.find(mistake.Right), mistake.Right.size(), mistake.Wrong));
}

class ContentCheckTest : public GameTest, public testing::WithParamInterface<Mistake>
{
};

TEST_P(ContentCheckTest, NamesTheMistake)
{
    const Mistake& mistake = GetParam();
    Make(OwnContent(), mistake);

    // GameConfigs is built inside the lambda on purpose: rows marked LOADING may be refused while
    // the configs are read, before any rule runs, and that throw has to be caught by the matcher
    // too. Both the type and the message count, so another exception with the same words would not
    // pass.
    EXPECT_THAT([&] { CheckContent(OwnContent(), GameConfigs(OwnContent()), mistake.Rules); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex(mistake.Message)));
}

// These strings are initialised at run time, from top to bottom within the file. The table below
// copies them, so they must stay above it; otherwise its rows would copy strings that are not yet
// constructed.
const std::string BALANCE = "balance.json";
const std::string LEVEL = "templates/level/level1.json";
const std::string ROOM1 = "templates/level/room1.json";
const std::string COUNTER = "templates/stations/visitor_counter.json";

// Several rows only put something in front of a number and so do not depend on its value:
// "StayPointCount": followed by 9 turns a 6 into 96, and a minus after "StartSoft": makes the
// number negative. Rows about places in the level leave the later digits of a coordinate open, as
// in 3\.[0-9]+, so that small shifts do not break them. The first and the last row also serve
// FailedContentCheckTest below, so a row added at either end changes what that test runs on.
const Mistake MISTAKES[] = {
    {"settings.json", "{", "{ ,", "^settings.json", LOADING},
    {BALANCE, R"("StartSoft")", R"("Bonus": 1, "StartSoft")", "balance.json: Bonus: unknown field", LOADING},
    {BALANCE, R"("BuyCop")", R"("BuyCat")", "balance.json: Tutorial.*BuyCat", LOADING},
    {BALANCE, R"("MaxLevels": 1)", R"("MaxLevels": 2)", "MaxLevels: no template", LOADING},
    {BALANCE, R"("StartSoft": )", R"("StartSoft": -)", "StartSoft: must cover", ContentRules::Progression},
    {BALANCE, R"("NeedExp": )", R"("NeedExp": 1)", "Ranks.*exact sum", ContentRules::Balance},
    {BALANCE, R"("ActionFinish")", R"("ActionStart")", "Tasks.ID 2.: only ActionFinish", ContentRules::Balance},
    {BALANCE, R"("TargetPointId": )", R"("TargetPointId": 99)", "no such TargetPointId", ContentRules::Progression},
    {BALANCE, R"("StayPointCount": )", R"("StayPointCount": 9)", "level1.json: .*Register: .*each needs a place",
     ContentRules::Stations},
    {BALANCE, R"("SoftValue": 2)", R"("SoftValue": 0)", "SoftValue: must be above 0", ContentRules::Balance},
    {BALANCE, R"("Price": 500)", R"("Price": -500)", "upgrade .* at level 2: a price must not be below 0",
     ContentRules::Balance},
    {BALANCE, R"("TaskText": "Lock up %1 prisoners", )", "", "Tasks.ID 1.: TaskText is empty", ContentRules::Balance},
    {BALANCE, R"("ActionCount": 2,)", R"("ActionCount": 1e300,)", "ActionCount: 1e\\+300 is out of range", LOADING},
    {ROOM1, R"("BaseValue": 10 })", R"("BaseValue": -10 })", "a price must not be below 0", ContentRules::Stations},
    {LEVEL, R"("_openPlayerLevel": 4)", R"("_openPlayerLevel": 2)", "its area opens at rank 2",
     ContentRules::Progression},
    {ROOM1, R"("VipSpawnPoint")", R"("RewardCase")", "needs a marker VipSpawnPoint", ContentRules::Progression},
    {ROOM1, R"("CellType1": { "_globalId": 2)", R"("CellType1": { "_globalId": 1)", "Cell2: .*same _globalId",
     ContentRules::Stations},
    {ROOM1, R"("name": "SecondCells",)", R"("name": "SecondCells", "active": false,)", "must start active",
     ContentRules::Stations},
    {ROOM1, R"("PrisonerSeatsPoint": {)", R"("PrisonerSeatsPoint": { "PointId": 99,)", "Seats: .*cannot be for sale",
     ContentRules::Stations},
    {COUNTER, R"("Chair", "position": [0.37,)", R"("Chair", "position": [5,)", "inside the counter's zone",
     ContentRules::Stations},
    {COUNTER, R"({ "name": "Tray",)",
     R"({ "name": "Seat2", "components": { "VisitorSeatView": { "_pos": "Seat/Counter/Chair" } } },
      { "name": "Tray",)",
     "Counter1: .*exactly one seat", ContentRules::Stations},
    {BALANCE, R"("JudgePoint", "Levels": [{ "Level": 1, "Params": [{ "ParamType": "Capacity", "BaseValue": 1 })",
     R"("JudgePoint", "Levels": [{ "Level": 1, "Params": [{ "ParamType": "Capacity", "BaseValue": 2 })",
     "a judge's Capacity must be 1", ContentRules::Stations},
    {"templates/ui/upgrades/room4.json", R"("UpgradeWindow")", R"("RewardPoint")", "CashierRoom4: .*UpgradeWindow",
     ContentRules::Templates},
    {"templates/ui/windows/upgrades.json", R"(Sheet/Room2")", R"(Sheet/Room3")", "_copsClerk: .*_rooms2", LOADING},
    {"templates/ui/windows/hud.json", R"("BlockBuyPoint")", R"("None")", "skills button needs a BlockBuyPoint",
     ContentRules::Templates},
    {"templates/units/ai_unit.json", R"("layer": 9)", R"("layer": 0)", "ai_unit.json: Unit: .*layer 9",
     ContentRules::Templates},
    {"templates/stations/street_door.json", R"("size": [0.9, 0.4, 0.06])", R"("size": [0.9, 0.4, 0.14])",
     "StreetDoor/Threshold: the collider reaches beyond what is drawn, at \\(3\\.[0-9]+, -0\\.0[4-7]\\)",
     ContentRules::Solids},
    {"templates/stations/register.json", R"("BoxCollider": { "center": [0, 0.1, 0], "size": [0.66, 0.2, 0.24] })",
     R"("BoxCollider": { "center": [0, 0.1, 0], "size": [0.86, 0.2, 0.24] })", "Register: the collider reaches beyond",
     ContentRules::Solids},
    {"templates/stations/item.json", R"("CollectableItem")", R"("Collectible")", "item.json: .*unknown component",
     LOADING},
    // The table for sale close beside the first one: leaving that for the register, he steps onto it.
    {"templates/level/visitors.json",
     R"("Counter3", "template": "stations/visitor_counter", "position": [-1.7, 0, 9.9])",
     R"("Counter3", "template": "stations/visitor_counter", "position": [-2.1, 0, 9.9])",
     "Counter3: the buy zone lies on the way from .*Counter1/BuyZone to .*Register/Service", ContentRules::Ways},
    {"templates/level/court.json", R"("Judge2", "template": "stations/judge", "position": [10.6, 0, 5.42])",
     R"("Judge2", "template": "stations/judge", "position": [10.6, 0, 5.27])",
     "Judge2: the buy zone lies on the way from .*Res5/Zone to .*Judge1/Bench/Exhibits", ContentRules::Ways},
    {"templates/level/garage.json", R"("Car2", "template": "stations/car_point", "position": [-2.15, 0, 1.85])",
     R"("Car2", "template": "stations/car_point", "position": [-2, 0, 1.85])",
     "Car2: the buy zone lies on the way from .*Conveyor/Out to .*Car1/BuyZone", ContentRules::Ways},
    // The bin up the west wall: going back from it for what he wanted, he walks over the visitors' area for sale.
    {"templates/level/garage.json", R"("Bin", "template": "stations/bin", "position": [-5.22, 0, 2.8])",
     R"("Bin", "template": "stations/bin", "position": [-5.15, 0, 4.9])",
     "Visitors: the buy zone lies on the way from .*Bin/Zone to .*Res2/Zone", ContentRules::Ways},
    // A generator beside the next: bringing a counter what the first makes, he takes the second's too.
    {"templates/level/visitors.json", R"("Res7", "template": "stations/generators/res7", "position": [-3.6, 0, 7.9])",
     R"("Res7", "template": "stations/generators/res7", "position": [-3.8, 0, 7.9])",
     "Res7: the generator's zone lies on the way from .*Res6/Zone to .*Counter3/BuyZone", ContentRules::Ways},
    // The bin between the conveyor's two zones: standing in either, he would empty his hands.
    {"templates/level/garage.json", R"("Bin", "template": "stations/bin", "position": [-5.22, 0, 2.8])",
     R"("Bin", "template": "stations/bin", "position": [-4.5, 0, 3.7])",
     "Bin: the bin's zone lies within a body's width, 0\\.24, of .*Conveyor/(In|Out)", ContentRules::Ways},
    // A briefcase that lands between the generators and the conveyor opens its window in the middle of a run.
    {"templates/level/garage.json", R"("Case": { "position": [-0.15, 0, -0.4] })",
     R"("Case": { "position": [-0.62, 0, 0.75] })",
     "GarageRoom/Register: the briefcase's spot lies on the way from .*Res1/Zone to .*Conveyor/In", ContentRules::Ways},
    // The hiring point on the way down from the donut machine to the cars.
    {"templates/level/garage.json", R"("Hiring", "template": "stations/hiring_point", "position": [-4, 0, 2.82])",
     R"("Hiring", "template": "stations/hiring_point", "position": [-0.65, 0, 4.6])",
     "GarageRoom/Hiring: the hiring point lies on the way from .*Res1/Zone to .*Car1/BuyZone", ContentRules::Ways},
    // Drawn solid, and nothing stops the officer at the poster beside the hiring zone.
    {"templates/stations/hiring_point.json", R"("BoxCollider": { "center": [0.44, 0.2, 0.15])",
     R"("BoxCollider": { "enabled": false, "center": [0.44, 0.2, 0.15])",
     "StaffHiring/Look: it is drawn solid, and the officer can walk into it at \\(5\\.[0-9]+, 1\\.[0-9]+\\), before",
     ContentRules::Solids},
    // The bed behind a cell's bars is out of reach only because the cell closes them.
    {"templates/stations/single_cell.json", R"("_blockColliderList": ["Bars", "Inside"],)",
     R"("_blockColliderList": [],)", "Cell1/Furnishing/Look: it is drawn solid, and the officer can walk into it",
     ContentRules::Solids},
    // A bench 0.18 from the holding cell's wall looks like a way past it.
    {"templates/level/scenery/room1.json", R"("position": [2.2, 0, 4.3])", R"("position": [2.35, 0, 4.3])",
     "a gap of 0\\.1[78] to .* at \\(1\\.7[0-9], 4\\.[0-9]+\\) looks open and stops the officer.*, before anything is "
     "bought",
     ContentRules::Solids},
    // A plant 0.08 from the end of the visitors' sofa: he walks in between them and is held there.
    {"templates/level/scenery/visitors.json", R"("furniture/plant", "position": [-0.18, 0, 9.94])",
     R"("furniture/plant", "position": [-0.18, 0, 10])",
     "the officer is held at \\(-0\\.[0-9]+, 9\\.[89][0-9]\\) between it and .*, before a gap of 0\\.08 that looks "
     "open.*, once Level1/Areas/Visitors is bought",
     ContentRules::Solids},
    // The VIP's posts are thinner than the officer's reach into what is drawn: without their colliders he walks over
    // them.
    {"templates/stations/vip_spot.json", R"("name": "Posts", "components": {)",
     R"("name": "Posts", "active": false, "components": {)",
     "VipSpot/Zone/Look: it is drawn solid, and the officer can walk into it at \\(6\\.[0-9]+, [01]\\.[0-9]+\\)",
     ContentRules::Solids},
    // The scales 0.03 from the judge's desk, under what a gap may be: the drawings leave a notch open that holds him.
    {"templates/level/scenery/court.json", R"("furniture/scales", "position": [9.28, 0, 6.44])",
     R"("furniture/scales", "position": [9.31, 0, 6.44])",
     "Judge1/Bench: the officer is held at \\(9\\.[0-9]+, 6\\.[0-9]+\\) between it and .*, before a gap of 0\\.03 that "
     "looks open",
     ContentRules::Solids},
    // Behind the garage's roof the strip beside the conveyor is judged as it stands once the room is bought.
    {"templates/level/garage.json", R"("position": [-4.55, 0, 4.5])", R"("position": [-4.2, 0, 4.5])",
     "a gap of 0\\.3[0-9] .*Conveyor.*once Level1/Areas/Garage is bought", ContentRules::Solids},
};

// Each row becomes a test numbered by its place: Mistakes/ContentCheckTest.NamesTheMistake/0 is
// the one for settings.json. A row put in the middle renumbers all that follow it.
INSTANTIATE_TEST_SUITE_P(Mistakes, ContentCheckTest, testing::ValuesIn(MISTAKES));

/// The game starts only on content that passes, and before it has touched the save.
class FailedContentCheckTest : public GameTest, public testing::WithParamInterface<Mistake>
{
};

// Unlike the test above, this goes through Start with the check switched on in the options, so it
// covers when the check runs and not only what it finds.
TEST_P(FailedContentCheckTest, StopsTheGameAndLeavesTheSaveAlone)
{
    Make(OwnContent(), GetParam());
    // The text is deliberately no save. If the game got as far as loading it, the key would be
    // wiped, so finding the key afterwards shows that the check threw before that.
    _devices.Preferences.SetString(SaveSystem::KEY, "a save that loading would wipe");
    _devices.Preferences.Flush();
    // Has to be set before Start, which is where the options take effect and the refusal is
    // expected.
    _options.CheckContent = true;

    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<ContentError>(testing::ContainsRegex(GetParam().Message)));
    EXPECT_TRUE(_devices.Preferences.HasKey(SaveSystem::KEY));
}

// A file that cannot be read, and a rule that only the whole level shows.
INSTANTIATE_TEST_SUITE_P(Mistakes, FailedContentCheckTest,
                         testing::Values(MISTAKES[0], MISTAKES[std::size(MISTAKES) - 1]));

} // namespace

} // namespace cellblock

namespace cellblock
{

namespace
{

/// A number of the balance taken just past the edge of where the game can be played with it.
struct OutOfRange
{
    // Looked up in balance.json as plain text, and the first match wins. The quote that opens a
    // key is part of it: without that quote, CollectDelay would also be found inside
    // DecreaseCollectDelayK and MinCollectDelay.
    std::string Right;
    std::string Wrong;
    // What follows "balance.json: " in the complaint. The test puts that prefix and a ^ in front,
    // so this must match from the first word of the row or field; the end may be cut short. It is
    // a regular expression, hence the escaped brackets in "Boosts\\[Id 1\\]".
    std::string Message;
};

// Wrong alone tells the cases apart, since they all edit the same file.
void PrintTo(const OutOfRange& number, std::ostream* stream)
{
    *stream << number.Wrong;
}

/// Only the balance's rules run on these: they read nothing but balance.json, and the rest of the check, which builds
/// and walks the level, takes far longer.
class ContentCheckBalanceTest : public testing::TestWithParam<OutOfRange>
{
protected:
    // Gives the altered text to the content under the name of the real file and reads it back from
    // there, so that it takes the same road as the balance in the game. The override stays in
    // _content afterwards: a second ReadFile in the same test should not be counted on for the
    // text from before.
    BalanceConfig Read(const std::string& text)
    {
        _content.Override("balance.json", text);
        return ReadAs<BalanceConfig>(_content.ReadData("balance.json"), _content);
    }

    // GoogleTest makes a new fixture for each test, so an override made for one row cannot reach
    // the next.
    Content _content{{CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR}};
};

// The other half of the proof for the rows below: as the unchanged file passes, a complaint there
// must come from the one number that was replaced. It also catches a limit drawn so tight that the
// game's own balance falls outside it. This is a TEST_F on a fixture with parameters, so it runs
// once and must not call GetParam.
TEST_F(ContentCheckBalanceTest, TheShippedBalanceIsWithinEveryRange)
{
    EXPECT_NO_THROW(CheckBalance(Read(_content.ReadFile("balance.json"))));
}

TEST_P(ContentCheckBalanceTest, NamesTheRowAndTheFieldOfANumberOutOfItsRange)
{
    const auto& [right, wrong, message] = GetParam();
    std::string text = _content.ReadFile("balance.json");
    ASSERT_THAT(text, testing::HasSubstr(right));
    // Stands outside the lambda below, so a row whose text the reader itself refuses fails with an
    // unexpected exception. Every number in the table must therefore load without complaint and be
    // caught by CheckBalance alone.
    const BalanceConfig balance = Read(text.replace(text.find(right), right.size(), wrong));

    EXPECT_THAT([&] { CheckBalance(balance); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("^balance.json: " + message)));
}

// Where a limit is itself allowed, the row goes a little past it: DecreaseCollectDelayK may be 0
// to 1 and is tried at -0.01 and 1.01. Where it is not, the row uses the limit: CollectDelay must
// be above 0 and is tried at 0. Pairs are checked against each other, so lowering MaxRewardAmount
// to 149 is reported under MinRewardAmount, which is 150. Some texts run on into the next field to
// hit the right row: "K": 1 alone would also match the start of "K": 1.4, which belongs to another
// boost.
const OutOfRange NUMBERS[] = {
    {R"("CollectDelay": 0.15)", R"("CollectDelay": 0)", "CollectDelay: must be above 0, not 0"},
    {R"("DecreaseCollectDelayK": 0.85)", R"("DecreaseCollectDelayK": -0.01)", "DecreaseCollectDelayK: must be from 0"},
    {R"("DecreaseCollectDelayK": 0.85)", R"("DecreaseCollectDelayK": 1.01)",
     "DecreaseCollectDelayK: must be from 0 to 1, not 1.01"},
    {R"("MinCollectDelay": 0.04)", R"("MinCollectDelay": 0)", "MinCollectDelay: must be above 0"},
    {R"("YRotation": 0)", R"("YRotation": 0.01)", "YRotation: must be 0, not 0.01"},
    {R"("SpawnResourceDelay": 0.5)", R"("SpawnResourceDelay": 0)", "SpawnResourceDelay: must be above 0"},
    {R"("TimeBeforeSpend": 0.3)", R"("TimeBeforeSpend": -0.01)", "TimeBeforeSpend: must be 0 or more"},
    {R"("SpendMoneyValue": 3)", R"("SpendMoneyValue": 0)", "SpendMoneyValue: must be above 0"},
    {R"("CollectItemDelay": 0.2)", R"("CollectItemDelay": 0)", "CollectItemDelay: must be above 0"},
    {R"("UseSpendMoneyValueAfter": 20)", R"("UseSpendMoneyValueAfter": -1)", "UseSpendMoneyValueAfter: must be 0"},
    {R"("CollectMoneyDelay": 0.02)", R"("CollectMoneyDelay": -0.02)", "CollectMoneyDelay: must be above 0"},
    {R"("SpawnSoftValue": 20)", R"("SpawnSoftValue": 0)", "SpawnSoftValue: must be from 1 to 100, not 0"},
    {R"("MainWindowOfferDuration": 30)", R"("MainWindowOfferDuration": 0)", "MainWindowOfferDuration: must be above"},
    {R"("DelayBetweenOffers": 30)", R"("DelayBetweenOffers": 0)", "DelayBetweenOffers: must be above 0"},
    {R"("PrisonerSeatTime": 12)", R"("PrisonerSeatTime": 0)", "PrisonerSeatTime: must be above 0"},
    {R"("PrisonerSpeedK": 1)", R"("PrisonerSpeedK": 0)", "PrisonerSpeedK: must be above 0"},
    {R"("PrisonerSpeedK": 1)", R"("PrisonerSpeedK": 2.01)", "PrisonerSpeedK: must be above 0 and at most 2"},
    {R"("StayPointCount": 6)", R"("StayPointCount": 0)", "StayPointCount: must be 1 or more, not 0"},
    {R"("StayPointCountExpand": 2)", R"("StayPointCountExpand": 0)", "StayPointCountExpand: must be 1 or more"},
    {R"("LivingDelay": 0.6)", R"("LivingDelay": -0.01)", "LivingDelay: must be 0 or more"},
    {R"("ChangeVisualDelay": 0.3)", R"("ChangeVisualDelay": -0.01)", "ChangeVisualDelay: must be 0 or more"},
    {R"("AggressiveProgress": 20)", R"("AggressiveProgress": 0)", "AggressiveProgress: must be above 0"},
    {R"("CanBeAggressiveAfter": 2)", R"("CanBeAggressiveAfter": -0.01)", "CanBeAggressiveAfter: must be 0 or more"},
    {R"("TimeBeetwinMovement": 5)", R"("TimeBeetwinMovement": 0)", "TimeBeetwinMovement: must be above 0"},
    {R"("TutorialAggressiveProgress": 1)", R"("TutorialAggressiveProgress": 0)", "TutorialAggressiveProgress: must"},
    {R"("CaseTimer": 30)", R"("CaseTimer": 0)", "CaseTimer: must be above 0"},
    {R"("UpgradeCapacityTimer": 3)", R"("UpgradeCapacityTimer": 3.01)", "UpgradeCapacityTimer: must be from 0 to 3"},
    {R"("MoneyCountBeforBuyCop": 50)", R"("MoneyCountBeforBuyCop": -1)", "MoneyCountBeforBuyCop: must be 0 or more"},
    {R"("TutorialVipSoft": 15)", R"("TutorialVipSoft": 0)", "TutorialVipSoft: must be from 1 to 100"},
    {R"("CameraMoveTime": 1,)", R"("CameraMoveTime": 0,)", "CameraMoveConfig: CameraMoveTime must be above 0"},
    {R"("CameraFOV": 50)", R"("CameraFOV": 9.99)", "CameraMoveConfig: CameraFOV must be from 10 to 120, not 9.99"},
    {R"("CameraFOV": 60)", R"("CameraFOV": 120.01)", "TutorialCameraMoveConfig: CameraFOV must be from 10 to 120"},
    {R"("MissionInterval": 60)", R"("MissionInterval": 0)", "SwatMissionSettings: MissionInterval must be above 0"},
    {R"("MissionTime": 120)", R"("MissionTime": 0)", "SwatMissionSettings: MissionTime must be above 0"},
    {R"("MinResourceAmount": 2)", R"("MinResourceAmount": 0)", "SwatMissionSettings: MinResourceAmount must be 1"},
    {R"("MinResourceAmount": 2)", R"("MinResourceAmount": 5)", "SwatMissionSettings: MinResourceAmount must not"},
    {R"("MaxRewardAmount": 300)", R"("MaxRewardAmount": 149)", "SwatMissionSettings: MinRewardAmount must not"},
    {R"("MinRewardAmount": 150)", R"("MinRewardAmount": -1)", "SwatMissionSettings: MinRewardAmount must be 0"},
    {R"("FirstInterDelay": 240)", R"("FirstInterDelay": 0)", "InterstitialRepeatConfig: FirstInterDelay must be"},
    {R"("InteractTimeout": 240)", R"("InteractTimeout": -1)", "InterstitialRepeatConfig: InteractTimeout must be 0"},
    {R"("AFKTimeout": 300)", R"("AFKTimeout": 0)", "InterstitialRepeatConfig: AFKTimeout must be above 0"},
    {R"("SpawnChance": 25)", R"("SpawnChance": 100.01)", "RewardCaseConfig: SpawnChance must be from 0 to 100"},
    {R"("SpawnChance": 25)", R"("SpawnChance": -0.01)", "RewardCaseConfig: SpawnChance must be from 0 to 100"},
    {R"("Cooldown": 45)", R"("Cooldown": 0)", "RewardCaseConfig: Cooldown must be above 0"},
    {R"("RewardAmount": 30)", R"("RewardAmount": -1)", "RewardCaseConfig: RewardAmount must be 0 or more"},
    {R"("AdMultiplier": 5)", R"("AdMultiplier": 0)", "RewardCaseConfig: AdMultiplier must be 1 or more"},
    {R"("AdMultiplier": 5, "Lifetime": 20)", R"("AdMultiplier": 5, "Lifetime": 0)",
     "RewardCaseConfig: Lifetime must be above 0"},
    {R"("SpawnInterval": 100)", R"("SpawnInterval": 0)", "ElitePrisoners: SpawnInterval must be above 0"},
    {R"("Room3": 1)", R"("Room3": -1)", "AggressivePrisoners: Room3 must be 0 or more"},
    {R"("Delay": 3)", R"("Delay": 0)", "DelayServeIndicator: Delay must be above 0"},
    {R"("K": 1.4)", R"("K": 3.01)", "Boosts\\[Id 1\\]: K must be from 1 to 3, not 3.01"},
    {R"("K": 1, "Duration": 180)", R"("K": 0.99, "Duration": 180)", "Boosts\\[Id 4\\]: K must be from 1 to 3"},
    {R"("Duration": 90, "FirstDelay": 60)", R"("Duration": 0, "FirstDelay": 60)",
     "Boosts\\[Id 1\\]: Duration must be above 0"},
    {R"("FirstDelay": 60)", R"("FirstDelay": -1)", "Boosts\\[Id 1\\]: FirstDelay must be 0 or more"},
    {R"("RepeatInterval": 150)", R"("RepeatInterval": 0)", "Boosts\\[Id 1\\]: RepeatInterval must be above 0"},
    {R"("Exp": 10 })", R"("Exp": -1 })", "Tasks\\[ID 1\\]: Exp must be 0 or more"},
    {R"("Level": 2, "Price": 500, "Value": 1.15 })", R"("Level": 3, "Price": 500, "Value": 1.15 })",
     "the upgrade SecuritySpeed at level 3: the levels must count up from 1"},
    {R"("CriminalCapacity", "BaseValue": 1 })", R"("CriminalCapacity", "BaseValue": 0 })",
     "Units\\[Player\\]: CriminalCapacity must be 1 or more"},
    {R"("ItemCapacity", "BaseValue": 3 })", R"("ItemCapacity", "BaseValue": 0 })",
     "Units\\[Player\\]: ItemCapacity must be 1 or more"},
    {R"("PlayerSpeed", "BaseValue": 1.5 })", R"("PlayerSpeed", "BaseValue": 0 })",
     "Units\\[Player\\]: PlayerSpeed must be above 0"},
    {R"("CollectRange", "BaseValue": 0.3 })", R"("CollectRange", "BaseValue": 0 })",
     "Units\\[Player\\]: CollectRange must be above 0"},
    {R"("Timer", "BaseValue": 8 })", R"("Timer", "BaseValue": 0 })", "Units\\[Prisoner2\\]: Timer must be above 0"},
    {R"("Timer", "BaseValue": 12 })", R"("Timer", "BaseValue": 120.01 })",
     "Units\\[Prisoner1\\]: Timer must be above 0 and at most 120, not 120.01"},
    {R"("Soft", "BaseValue": 3 })", R"("Soft", "BaseValue": 0.99 })", "Units\\[Prisoner2\\]: Soft must be from 1 to"},
    {R"("Soft", "BaseValue": 3 })", R"("Soft", "BaseValue": 100.01 })", "Units\\[Prisoner2\\]: Soft must be from 1"},
    {R"("AIPolicemanSecurity", "ParamConfigs": [{ "ParamType": "Speed", "BaseValue": 1 })",
     R"("AIPolicemanSecurity", "ParamConfigs": [{ "ParamType": "Speed", "BaseValue": 0 })",
     "Units\\[AIPolicemanSecurity\\]: Speed must be above 0"},
    {R"("Timer", "BaseValue": 180 })", R"("Timer", "BaseValue": 0 })",
     "Units\\[AIPolicemanWarden\\]: Timer must be above 0"},
    {R"("Capacity", "BaseValue": 3 })", R"("Capacity", "BaseValue": 0 })",
     "Points\\[CellType2\\].Levels\\[Level 1\\]: Capacity must be 1 or more"},
    {R"("PrisonerSpawnPoint", "Levels": [{ "Level": 1, "Params": [{ "ParamType": "Timer", "BaseValue": 0.8 })",
     R"("PrisonerSpawnPoint", "Levels": [{ "Level": 1, "Params": [{ "ParamType": "Timer", "BaseValue": 0 })",
     "Points\\[PrisonerSpawnPoint\\].Levels\\[Level 1\\]: Timer must be above 0"},
    {R"("RewardTime", "BaseValue": 1.5)", R"("RewardTime", "BaseValue": 0)",
     "Points\\[RewardPoint\\].Levels\\[Level 1\\]: RewardTime must be above 0"},
    {R"("RewardCount", "BaseValue": 80)", R"("RewardCount", "BaseValue": 0)",
     "Points\\[RewardPoint\\].Levels\\[Level 1\\]: RewardCount must be 1 or more"},
    {R"("Level": 1, "Price": 150, "Value": 1 })", R"("Level": 1, "Price": 150, "Value": 0 })",
     "the upgrade SecuritySpeed at level 1: Value must be above 0"},
    {R"("Level": 4, "Value": 30 })", R"("Level": 4, "Value": 100 })",
     "the upgrade Room1Speed at level 4: Value must be from 0 and below 100, not 100"},
    {R"("Level": 1, "Price": 220, "Value": 0 }, { "Level": 2, "Value": 1 })",
     R"("Level": 1, "Price": 220, "Value": 0 }, { "Level": 2, "Value": 1.01 })",
     "the upgrade CashierRoom1 at level 2: Value must be from 0 to 1"},
};

// Gives the TEST_P its rows; the test of the shipped balance does not depend on it.
INSTANTIATE_TEST_SUITE_P(Ranges, ContentCheckBalanceTest, testing::ValuesIn(NUMBERS));

/// A number of a template out of its range, and the whole template that is built to find it: a template that others
/// start from leaves some of its fields to them.
struct TemplateNumber
{
    // The file that is edited, as a path with folder and extension.
    std::string File;
    // The template that is built, named without the "templates/" folder and the extension, as Load
    // takes it. It often differs from File: a number in register.json is looked for by building
    // level/level1, which uses the register. Building the level takes in far more than building
    // the item alone, so the smallest template that completes the fields will do.
    std::string Built;
    std::string Right;
    std::string Wrong;
    std::string Message;
};

void PrintTo(const TemplateNumber& number, std::ostream* stream)
{
    *stream << number.File << ": " << number.Wrong;
}

/// Only the rules of templates run on these, on the one template built alone.
class ContentCheckTemplateTest : public testing::TestWithParam<TemplateNumber>
{
};

// Goes from text to objects: the file is altered, the template is loaded and built into the scene
// of a fresh engine, and the rules then look at the finished objects. They see the values after a
// template and those it starts from have been put together, not the text of one file.
TEST_P(ContentCheckTemplateTest, NamesTheObjectAndTheFieldOfANumberOutOfItsRange)
{
    const auto& [file, built, right, wrong, message] = GetParam();
    Content content{{CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR}};
    std::string text = content.ReadFile(file);
    ASSERT_THAT(text, testing::HasSubstr(right));
    // Must come before Load below, which reads the template and whatever it refers to through this
    // same content.
    content.Override(file, text.replace(text.find(right), right.size(), wrong));

    Engine engine(content);
    Scene& scene = engine.GetScene();
    // The scene has to know the game's component types before it builds a definition that uses
    // them.
    RegisterGameComponents(scene.Types());
    // Loading and building stay outside the lambda, so a value refused at this stage fails the
    // test instead of passing for the work of CheckTemplate. The scene keeps the object and root
    // only refers to it, so the engine has to live until the check is done.
    const SceneObject& root = scene.Build(content.Load<ObjectDef>(built), scene.Root());
    // The complaint is expected under the template that was built, not under the file that was
    // edited: a bad _maxSoft in register.json is reported as templates/level/level1.json, followed
    // by the path to the register.
    const std::string builtFile = "templates/" + built + ".json";

    EXPECT_THAT([&] { CheckTemplate(root, builtFile); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("^" + builtFile + ": " + message)));
}

// Like the paths further up, these have to be initialised before the table that copies them.
const std::string CAR_POINT = "templates/stations/car_point.json";
const std::string ITEM = "templates/stations/item.json";
const std::string REGISTER = "templates/stations/register.json";
const std::string SECURITY = "templates/units/security.json";
const std::string INTERFACE = "templates/ui/interface.json";
const std::string GAME = "templates/game.json";
// A value for Built and not for File, hence without folder and extension.
const std::string LEVEL1 = "level/level1";

// Many rows add a field right behind an opening brace instead of changing a number, because the
// file leaves that field out: "PoliceCarPoint": { gains "_pointTimer": 0. The comma at the end of
// the added text joins it to the fields that follow, while an empty {} is replaced whole and needs
// none. Limits are tried as in the balance: radius must stay below 0.2 and is tried at exactly
// 0.2, whereas stoppingDistance may be 0.01 and is tried at 0.011. A _minResAmount of 8 is wrong
// only in relation to _maxResAmount.
const TemplateNumber TEMPLATE_NUMBERS[] = {
    {ITEM, "stations/item", R"("CollectableItem": {)", R"("CollectableItem": { "_speed": 0,)",
     "Item: _speed must be above 0, not 0"},
    {REGISTER, LEVEL1, R"("_maxSoft": 84)", R"("_maxSoft": 0)", ".*/Register: _maxSoft must be 1 or more, not 0"},
    {CAR_POINT, LEVEL1, R"("PoliceCarPoint": {)", R"("PoliceCarPoint": { "_pointTimer": 0,)",
     ".*/Car1: _pointTimer must be above 0"},
    {CAR_POINT, LEVEL1, R"("PoliceCarPoint": {)", R"("PoliceCarPoint": { "_startLevel": 0,)",
     ".*/Car1: _startLevel must be 1 or more"},
    {CAR_POINT, LEVEL1, R"("PoliceCarPoint": {)", R"("PoliceCarPoint": { "_minResAmount": 0,)",
     ".*/Car1: _minResAmount must be 1 or more"},
    {CAR_POINT, LEVEL1, R"("PoliceCarPoint": {)", R"("PoliceCarPoint": { "_minResAmount": 8,)",
     ".*/Car1: _minResAmount must not be above _maxResAmount"},
    {CAR_POINT, LEVEL1, R"("_moveDuration": 8)", R"("_moveDuration": 0)",
     ".*/Car1/Crew/Car: _moveDuration must be above 0"},
    {ITEM, "stations/item", R"("JumpTime": 0.35)", R"("JumpTime": 1.01)",
     "Item: _itemConfig.JumpTime must be from 0 to 1, not 1.01"},
    {ITEM, "stations/item", R"("DropRange": 0.3)", R"("DropRange": -0.01)", "Item: _itemConfig.DropRange must be 0"},
    {ITEM, "stations/item", R"("ItemConfig": { "JumpForce": 0.3, "JumpTime": 0.35)",
     R"("ItemConfig": { "JumpForce": 0.3, "JumpTime": -0.01)",
     "Item: the look of Soft: ItemConfig.JumpTime must be from 0 to 1"},
    {REGISTER, LEVEL1, R"("_inputStorageRows": 4)", R"("_inputStorageRows": 0)",
     ".*/Register/.*: _inputStorageRows must be 1 or more, not 0"},
    {REGISTER, LEVEL1, R"("_inputStorageColumns": 3)", R"("_inputStorageColumns": 0)",
     ".*/Register/.*: _inputStorageColumns must be 1 or more, not 0"},
    {"templates/ui/resource_bubble.json", "ui/resource_bubble", R"("ResourceBubbleUI": {)",
     R"("ScaleGuiAnim": { "DurationShow": 1.01 }, "ResourceBubbleUI": {)",
     "ResourceBubble: DurationShow must be from 0 to 1, not 1.01"},
    {"templates/ui/resource_bubble.json", "ui/resource_bubble", R"("ResourceBubbleUI": {)",
     R"("ScaleGuiAnim": { "DurationHide": -0.01 }, "ResourceBubbleUI": {)",
     "ResourceBubble: DurationHide must be from 0 to 1"},
    {SECURITY, "units/security", R"("NavMeshAgent": {})", R"("NavMeshAgent": { "speed": 0 })",
     ".*: speed must be above 0, not 0"},
    {SECURITY, "units/security", R"("NavMeshAgent": {})", R"("NavMeshAgent": { "angularSpeed": -0.01 })",
     ".*: angularSpeed must be 0 or more"},
    {"templates/units/ai_unit.json", "units/ai_unit", R"("NavMeshAgent": { "radius": 0.1 })",
     R"("NavMeshAgent": { "radius": 0.2 })", ".*: radius must be from 0 and below 0.2, not 0.2"},
    {"templates/units/ai_unit.json", "units/ai_unit", R"("NavMeshAgent": { "radius": 0.1 })",
     R"("NavMeshAgent": { "radius": -0.01 })", ".*: radius must be from 0 and below 0.2"},
    {SECURITY, "units/security", R"("NavMeshAgent": {})", R"("NavMeshAgent": { "stoppingDistance": 0.011 })",
     ".*: stoppingDistance must be from 0 to 0.01, not 0.011"},
    {INTERFACE, "ui/interface", R"("deadZone": 0.1)", R"("deadZone": 1)",
     ".*: deadZone must be from 0 and below 1, not 1"},
    {INTERFACE, "ui/interface", R"("deadZone": 0.1)", R"("deadZone": -0.01)", ".*: deadZone must be from 0"},
    {GAME, "game", R"("FollowCamera": {})", R"("FollowCamera": { "fieldOfView": 9.99 })",
     ".*/Lens: fieldOfView must be from 10 to 120, not 9.99"},
    {GAME, "game", R"("FollowCamera": {})", R"("FollowCamera": { "damping": -0.01 })",
     ".*/Lens: damping must be 0 or more"},
    {GAME, "game", R"("Camera": {})", R"("Camera": { "fieldOfView": 120.01 })",
     ".*/Lens: fieldOfView must be from 10 to 120, not 120.01"},
};

// Each row gets a content and an engine of its own, so the rows can run in any order or alone.
INSTANTIATE_TEST_SUITE_P(Ranges, ContentCheckTemplateTest, testing::ValuesIn(TEMPLATE_NUMBERS));

} // namespace

} // namespace cellblock
