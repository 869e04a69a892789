#include "engine/data/ContentError.h"
#include "game/composition/SaveSystem.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

struct Mistake
{
    std::string File;
    std::string Right;
    std::string Wrong;
    std::string Message;
};

void PrintTo(const Mistake& mistake, std::ostream* stream)
{
    *stream << mistake.File;
}

class ContentCheckTest : public GameTest, public testing::WithParamInterface<Mistake>
{
};

TEST_P(ContentCheckTest, NamesTheMistakeAndLeavesTheSaveAlone)
{
    const auto& [file, right, wrong, message] = GetParam();
    std::string text = OwnContent().ReadFile(file);
    ASSERT_THAT(text, testing::HasSubstr(right));
    OwnContent().Override(file, text.replace(text.find(right), right.size(), wrong));

    _devices.Preferences.SetString(SaveSystem::KEY, "a save that loading would wipe");
    _devices.Preferences.Flush();
    _options.CheckContent = true;

    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<ContentError>(testing::ContainsRegex(message)));
    EXPECT_TRUE(_devices.Preferences.HasKey(SaveSystem::KEY));
}

const std::string BALANCE = "balance.json";
const std::string LEVEL = "templates/level/level1.json";
const std::string ROOM1 = "templates/level/room1.json";
const std::string COUNTER = "templates/stations/visitor_counter.json";

const Mistake MISTAKES[] = {
    {"settings.json", "{", "{ ,", "^settings.json"},
    {BALANCE, R"("StartSoft")", R"("Bonus": 1, "StartSoft")", "balance.json: Bonus: unknown field"},
    {BALANCE, R"("BuyCop")", R"("BuyCat")", "balance.json: Tutorial.*BuyCat"},
    {BALANCE, R"("MaxLevels": 1)", R"("MaxLevels": 2)", "MaxLevels: no template"},
    {BALANCE, R"("StartSoft": )", R"("StartSoft": -)", "StartSoft: must cover"},
    {BALANCE, R"("NeedExp": )", R"("NeedExp": 1)", "Ranks.*exact sum"},
    {BALANCE, R"("ActionFinish")", R"("ActionStart")", "Tasks.ID 2.: only ActionFinish"},
    {BALANCE, R"("TargetPointId": )", R"("TargetPointId": 99)", "no such TargetPointId"},
    {BALANCE, R"("StayPointCount": )", R"("StayPointCount": 9)", "level1.json: .*Register: .*each needs a place"},
    {BALANCE, R"("SoftValue": 2)", R"("SoftValue": 0)", "SoftValue: must be above 0"},
    {BALANCE, R"("Price": 500)", R"("Price": -500)", "upgrade .* at level 2: a price must not be below 0"},
    {BALANCE, R"("TaskText": "Lock up %1 prisoners", )", "", "Tasks.ID 1.: TaskText is empty"},
    {BALANCE, R"("ActionCount": 2,)", R"("ActionCount": 1e300,)", "ActionCount: 1e\\+300 is out of range"},
    {ROOM1, R"("BaseValue": 10 })", R"("BaseValue": -10 })", "a price must not be below 0"},
    {LEVEL, R"("_openPlayerLevel": 4)", R"("_openPlayerLevel": 2)", "its area opens at rank 2"},
    {ROOM1, R"("VipSpawnPoint")", R"("RewardCase")", "needs a marker VipSpawnPoint"},
    {ROOM1, R"("CellType1": { "_globalId": 2)", R"("CellType1": { "_globalId": 1)", "Cell2: .*same _globalId"},
    {ROOM1, R"("name": "SecondCells",)", R"("name": "SecondCells", "active": false,)", "must start active"},
    {ROOM1, R"("PrisonerSeatsPoint": {)", R"("PrisonerSeatsPoint": { "PointId": 99,)", "Seats: .*cannot be for sale"},
    {COUNTER, R"("Chair", "position": [0.37,)", R"("Chair", "position": [5,)", "inside the counter's zone"},
    {COUNTER, R"({ "name": "Tray",)",
     R"({ "name": "Seat2", "components": { "VisitorSeatView": { "_pos": "Seat/Counter/Chair" } } },
      { "name": "Tray",)",
     "Counter1: .*exactly one seat"},
    {BALANCE, R"("JudgePoint", "Levels": [{ "Level": 1, "Params": [{ "ParamType": "Capacity", "BaseValue": 1 })",
     R"("JudgePoint", "Levels": [{ "Level": 1, "Params": [{ "ParamType": "Capacity", "BaseValue": 2 })",
     "a judge's Capacity must be 1"},
    {"templates/ui/upgrades/room4.json", R"("UpgradeWindow")", R"("RewardPoint")", "CashierRoom4: .*UpgradeWindow"},
    {"templates/ui/windows/upgrades.json", R"(Sheet/Room2")", R"(Sheet/Room3")", "_copsClerk: .*_rooms2"},
    {"templates/ui/windows/hud.json", R"("BlockBuyPoint")", R"("None")", "skills button needs a BlockBuyPoint"},
    {"templates/units/ai_unit.json", R"("layer": 9)", R"("layer": 0)", "ai_unit.json: Unit: .*layer 9"},
    {"templates/stations/street_door.json", R"("size": [0.9, 0.4, 0.06])", R"("size": [0.9, 0.4, 0.14])",
     "StreetDoor/Threshold: the collider reaches beyond what is drawn, at \\(3\\.[0-9]+, -0\\.0[4-7]\\)"},
    {"templates/stations/register.json", R"("BoxCollider": { "center": [0, 0.1, 0], "size": [0.66, 0.2, 0.24] })",
     R"("BoxCollider": { "center": [0, 0.1, 0], "size": [0.86, 0.2, 0.24] })", "Register: the collider reaches beyond"},
    {"templates/stations/item.json", R"("CollectableItem")", R"("Collectible")", "item.json: .*unknown component"},
    // The table for sale close beside the first one: leaving that for the register, he steps onto it.
    {"templates/level/visitors.json",
     R"("Counter3", "template": "stations/visitor_counter", "position": [-1.7, 0, 9.9])",
     R"("Counter3", "template": "stations/visitor_counter", "position": [-2.1, 0, 9.9])",
     "Counter3: the buy zone lies on the way from .*Counter1/BuyZone to .*Register/Service"},
    {"templates/level/court.json", R"("Judge2", "template": "stations/judge", "position": [10.6, 0, 5.42])",
     R"("Judge2", "template": "stations/judge", "position": [10.6, 0, 5.27])",
     "Judge2: the buy zone lies on the way from .*Res5/Zone to .*Judge1/Bench/Exhibits"},
    {"templates/level/garage.json", R"("Car2", "template": "stations/car_point", "position": [-2.15, 0, 1.85])",
     R"("Car2", "template": "stations/car_point", "position": [-2, 0, 1.85])",
     "Car2: the buy zone lies on the way from .*Conveyor/Out to .*Car1/BuyZone"},
    // The bin up the west wall: going back from it for what he wanted, he walks over the visitors' area for sale.
    {"templates/level/garage.json", R"("Bin", "template": "stations/bin", "position": [-5.15, 0, 2.8])",
     R"("Bin", "template": "stations/bin", "position": [-5.15, 0, 4.9])",
     "Visitors: the buy zone lies on the way from .*Bin/Zone to .*Res2/Zone"},
    // A generator beside the next: bringing a counter what the first makes, he takes the second's too.
    {"templates/level/visitors.json", R"("Res7", "template": "stations/generators/res7", "position": [-3.6, 0, 7.9])",
     R"("Res7", "template": "stations/generators/res7", "position": [-3.8, 0, 7.9])",
     "Res7: the generator's zone lies on the way from .*Res6/Zone to .*Counter3/BuyZone"},
    // The bin between the conveyor's two zones: standing in either, he would empty his hands.
    {"templates/level/garage.json", R"("Bin", "template": "stations/bin", "position": [-5.15, 0, 2.8])",
     R"("Bin", "template": "stations/bin", "position": [-4.5, 0, 3.7])",
     "Bin: the bin's zone lies within a body's width, 0\\.24, of .*Conveyor/(In|Out)"},
    // A briefcase that lands between the generators and the conveyor opens its window in the middle of a run.
    {"templates/level/garage.json", R"("Case": { "position": [0.1, 0, -0.65] })",
     R"("Case": { "position": [-0.62, 0, 0.75] })",
     "GarageRoom/Register: the briefcase's spot lies on the way from .*Res1/Zone to .*Conveyor/In"},
    // The hiring point on the way down from the donut machine to the cars.
    {"templates/level/garage.json", R"("Hiring", "template": "stations/hiring_point", "position": [-4, 0, 2.82])",
     R"("Hiring", "template": "stations/hiring_point", "position": [-0.65, 0, 4.6])",
     "GarageRoom/Hiring: the hiring point lies on the way from .*Res1/Zone to .*Car1/BuyZone"},
    // Drawn solid, and nothing stops the officer at the poster beside the hiring zone.
    {"templates/stations/hiring_point.json", R"("BoxCollider": { "center": [0.44, 0.2, 0.15])",
     R"("BoxCollider": { "enabled": false, "center": [0.44, 0.2, 0.15])",
     "StaffHiring/Look: it is drawn solid, and the officer can walk into it at \\(5\\.[0-9]+, 1\\.[0-9]+\\), before"},
    // The bed behind a cell's bars is out of reach only because the cell closes them.
    {"templates/stations/single_cell.json", R"("_blockColliderList": ["Bars", "Inside"],)",
     R"("_blockColliderList": [],)", "Cell1/Furnishing/Look: it is drawn solid, and the officer can walk into it"},
    // A bench 0.18 from the holding cell's wall looks like a way past it.
    {"templates/level/scenery/room1.json", R"("position": [2.2, 0, 4.3])", R"("position": [2.35, 0, 4.3])",
     "a gap of 0\\.1[78] to .* at \\(1\\.7[0-9], 4\\.[0-9]+\\) looks open and stops the officer.*, before anything is "
     "bought"},
    // Behind the garage's roof the strip beside the conveyor is judged as it stands once the room is bought.
    {"templates/level/garage.json", R"("position": [-4.53, 0, 4.5])", R"("position": [-4.2, 0, 4.5])",
     "a gap of 0\\.3[0-9] .*Conveyor.*once Level1/Areas/Garage is bought"},
};

INSTANTIATE_TEST_SUITE_P(Mistakes, ContentCheckTest, testing::ValuesIn(MISTAKES));

} // namespace

} // namespace cellblock
