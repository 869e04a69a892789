#include "game/composition/Snapshot.h"

#include <nlohmann/json.hpp>

namespace cellblock
{

using Json = nlohmann::ordered_json;

// The names and the order of the members are the format of the saved game. Enumerations are written as numbers.

static void to_json(Json& json, const GameParamsData& param)
{
    json = {{"Type", param.Type}, {"Value", param.Value}};
}

static void to_json(Json& json, const TaskData& task)
{
    json = {{"Id", task.Id}, {"CurrentCount", task.CurrentCount}, {"Finished", task.Finished}};
}

static void to_json(Json& json, const PointData& point)
{
    json = {{"Region", point.Region},     {"Id", point.Id},     {"Level", point.Level},
            {"IsBought", point.IsBought}, {"Type", point.Type}, {"RemainingMoney", point.RemainingMoney}};
}

static void to_json(Json& json, const UpgradableParam& upgrade)
{
    const ParamValueConfig& row = upgrade.ParamValueConfig;
    json = {{"GameParamType", upgrade.GameParamType},
            {"ParamValueConfig", {{"Level", row.Level}, {"Price", row.Price}, {"Value", row.Value}}}};
}

std::string Snapshot::ToText() const
{
    const Json game{{"Level", 0}, {"Params", Params}, {"Tasks", Tasks}, {"LastTaskId", LastTaskId}};
    const Json points{{"Region", 0}, {"Points", Points}};
    const Json flags{{"Flags", Flags}};
    const Json police{{"UpgradableParams", PoliceUpgrades}};
    const Json player{{"UpgradableParams", PlayerUpgrades}};

    return Json{{"PoliceSystemData", police},
                {"_gameDataStr", game.dump()},
                {"_pointsDataStr", points.dump()},
                {"_flagsDataStr", flags.dump()},
                {"_aiPolicemanData", police.dump()},
                {"_upgradePlayerData", player.dump()},
                {"_tasks", ""},
                {"_lastTaskId", ""}}
        .dump();
}

} // namespace cellblock
