#include "game/composition/Snapshot.h"

#include <fmt/format.h>

#include <iterator>

namespace cellblock
{

// The names and the order of the members are the format of the saved game. Enumerations are written as numbers. The
// text is printed directly, because a JSON tree of every station would cost thousands of allocations each time.

namespace
{

using Out = std::back_insert_iterator<std::string>;

/// A whole value keeps its ".0".
std::string FloatText(float value)
{
    const std::string text = fmt::format("{}", value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

void Write(Out out, GameFlag flag)
{
    fmt::format_to(out, "{}", fmt::underlying(flag));
}

void Write(Out out, const GameParamsData& param)
{
    fmt::format_to(out, R"({{"Type":{},"Value":{}}})", fmt::underlying(param.Type), FloatText(param.Value));
}

void Write(Out out, const TaskData& task)
{
    fmt::format_to(out, R"({{"Id":{},"CurrentCount":{},"Finished":{}}})", task.Id, FloatText(task.CurrentCount),
                   task.Finished);
}

void Write(Out out, const PointData& point)
{
    fmt::format_to(out, R"({{"Region":{},"Id":{},"Level":{},"IsBought":{},"Type":{},"RemainingMoney":{}}})",
                   point.Region, point.Id, point.Level, point.IsBought, fmt::underlying(point.Type),
                   point.RemainingMoney);
}

void Write(Out out, const UpgradableParam& upgrade)
{
    const ParamValueConfig& row = upgrade.ParamValueConfig;
    fmt::format_to(out, R"({{"GameParamType":{},"ParamValueConfig":{{"Level":{},"Price":{},"Value":{}}}}})",
                   fmt::underlying(upgrade.GameParamType), row.Level, row.Price, FloatText(row.Value));
}

template <class Row>
std::string Joined(const std::vector<Row>& rows)
{
    constexpr std::size_t LONGEST_ROW = 100;
    std::string text;
    text.reserve(rows.size() * LONGEST_ROW);
    for (const Row& row : rows)
    {
        if (!text.empty())
            text += ',';
        Write(std::back_inserter(text), row);
    }
    return text;
}

std::string SectionOf(const std::vector<UpgradableParam>& upgrades)
{
    return fmt::format(R"({{"UpgradableParams":[{}]}})", Joined(upgrades));
}

} // namespace

std::string Snapshot::ToText() const
{
    const std::string game = fmt::format(R"({{"Level":0,"Params":[{}],"Tasks":[{}],"LastTaskId":{}}})", Joined(Params),
                                         Joined(Tasks), LastTaskId);
    const std::string points = fmt::format(R"({{"Region":0,"Points":[{}]}})", Joined(Points));
    const std::string flags = fmt::format(R"({{"Flags":[{}]}})", Joined(Flags));
    const std::string police = SectionOf(PoliceUpgrades);

    // "{:?}" quotes a section, and escapes the quotes in it.
    return fmt::format(R"({{"PoliceSystemData":{},"_gameDataStr":{:?},"_pointsDataStr":{:?},"_flagsDataStr":{:?},)"
                       R"("_aiPolicemanData":{:?},"_upgradePlayerData":{:?},"_tasks":"","_lastTaskId":""}})",
                       police, game, points, flags, police, SectionOf(PlayerUpgrades));
}

} // namespace cellblock
