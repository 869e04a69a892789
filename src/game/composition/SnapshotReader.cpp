/*
 * Turns the text of a saved game into a Snapshot, refusing unknown enumeration numbers and
 * counters out of range on the way. The outer JSON object holds its sections as strings, so each
 * one is taken out as text and parsed a second time. ReadList applies a small reader for one kind
 * of record to each item of a list. Failures are reported through the node they concern, and the
 * limits are fixed ones that need no balance.
 */
#include "game/composition/Snapshot.h"

#include "engine/base/Names.h"
#include "engine/data/DataNode.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

// Far beyond anything a game can reach, whatever its balance. They keep a damaged save from overflowing a counter; what
// the balance allows is checked apart.
constexpr float MAX_UPGRADE_VALUE = 10'000;
constexpr int MAX_COUNTER = 1'000'000;

// The cast also accepts numbers that no member has, so the name decides: a number without one is
// refused.
template <Enumeration Enum>
Enum ReadMember(const DataNode& node)
{
    const auto value = static_cast<Enum>(node.AsInt());
    if (EnumName(value).empty())
        node.Fail(fmt::format("{} is no {}", node.AsInt(), TypeName<Enum>()));
    return value;
}

float ReadFloat(const DataNode& node)
{
    return static_cast<float>(node.AsNumber());
}

// Gives the value back unchanged if it lies from 0 to the limit, both included; the node serves
// only to report a failure.
template <class Number>
Number UpTo(Number limit, const DataNode& node, Number value)
{
    if (value < 0 || value > limit)
        node.Fail(fmt::format("must be from 0 to {}", limit));
    return value;
}

int ReadCounter(const DataNode& node)
{
    return UpTo(MAX_COUNTER, node, node.AsInt());
}

GameParamsData ReadParam(const DataNode& node)
{
    const DataNode value = node.Get("Value");
    const GameParamsData param{ReadMember<GameParamType>(node.Get("Type")), ReadFloat(value)};
    const bool isLevel = param.Type == GameParamType::Level || param.Type == GameParamType::PlayerLevel;
    // Levels start at 1, so ReadCounter's range, which lets 0 through, does not fit here.
    if (isLevel && (param.Value < 1 || param.Value > MAX_COUNTER))
        value.Fail("there is no such level");
    return param;
}

TaskData ReadTask(const DataNode& node)
{
    return {ReadCounter(node.Get("Id")), ReadFloat(node.Get("CurrentCount")), node.Get("Finished").AsBool()};
}

PointData ReadPoint(const DataNode& node)
{
    return {node.Get("Region").AsInt(),
            node.Get("Id").AsInt(),
            ReadCounter(node.Get("Level")),
            node.Get("IsBought").AsBool(),
            ReadMember<PointType>(node.Get("Type")),
            node.Get("RemainingMoney").AsInt()};
}

UpgradableParam ReadUpgrade(const DataNode& node)
{
    const auto type = ReadMember<GameParamType>(node.Get("GameParamType"));
    const DataNode row = node.Get("ParamValueConfig");
    const DataNode value = row.Get("Value");
    return {
        type,
        {ReadCounter(row.Get("Level")), row.Get("Price").AsInt(), UpTo(MAX_UPGRADE_VALUE, value, ReadFloat(value))}};
}

template <class Record>
std::vector<Record> ReadList(const DataNode& section, std::string_view name, Record (*read)(const DataNode&))
{
    std::vector<Record> records;
    for (const DataNode& item : section.Get(name).Items())
        records.push_back(read(item));
    return records;
}

} // namespace

Snapshot Snapshot::Parse(std::string_view text)
{
    const DataNode document = DataNode::Parse("snapshot", text);
    const auto section = [&document](const std::string& name) {
        return DataNode::Parse(name, document.Get(name).AsText());
    };

    const DataNode game = section("_gameDataStr");
    // The order follows the members of Snapshot, which is filled by position. PoliceSystemData,
    // which the writer fills from the same upgrades as _aiPolicemanData, is not read.
    return {ReadList(game, "Params", ReadParam),
            ReadList(game, "Tasks", ReadTask),
            ReadCounter(game.Get("LastTaskId")),
            ReadList(section("_pointsDataStr"), "Points", ReadPoint),
            ReadList(section("_flagsDataStr"), "Flags", ReadMember<GameFlag>),
            ReadList(section("_aiPolicemanData"), "UpgradableParams", ReadUpgrade),
            ReadList(section("_upgradePlayerData"), "UpgradableParams", ReadUpgrade)};
}

} // namespace cellblock
