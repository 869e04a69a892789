#include "game/composition/Snapshot.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

namespace cellblock
{

// The names and the order of the members are the format of the saved game. Enumerations are written as numbers. The
// text is printed directly, because a JSON tree of every station would cost thousands of allocations each time, into
// strings that keep their room from one save to the next.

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
void AppendJoined(std::string& text, const std::vector<Row>& rows)
{
    bool isFirst = true;
    for (const Row& row : rows)
    {
        if (!std::exchange(isFirst, false))
            text += ',';
        Write(std::back_inserter(text), row);
    }
}

void AppendSection(std::string& text, const std::vector<UpgradableParam>& upgrades)
{
    text += R"({"UpgradableParams":[)";
    AppendJoined(text, upgrades);
    text += "]}";
}

/// "{:?}" quotes a section, and escapes the quotes in it.
void AppendQuoted(std::string& text, std::string_view name, const std::string& section)
{
    fmt::format_to(std::back_inserter(text), R"(,"{}":{:?})", name, section);
}

} // namespace

std::string Snapshot::ToText() const
{
    std::string text;
    std::string section;
    WriteText(text, section);
    return text;
}

void Snapshot::WriteText(std::string& text, std::string& section) const
{
    text.assign(R"({"PoliceSystemData":)");
    AppendSection(text, PoliceUpgrades);

    section.assign(R"({"Level":0,"Params":[)");
    AppendJoined(section, Params);
    section += R"(],"Tasks":[)";
    AppendJoined(section, Tasks);
    fmt::format_to(std::back_inserter(section), R"(],"LastTaskId":{}}})", LastTaskId);
    AppendQuoted(text, "_gameDataStr", section);

    section.assign(R"({"Region":0,"Points":[)");
    AppendJoined(section, Points);
    section += "]}";
    AppendQuoted(text, "_pointsDataStr", section);

    section.assign(R"({"Flags":[)");
    AppendJoined(section, Flags);
    section += "]}";
    AppendQuoted(text, "_flagsDataStr", section);

    section.clear();
    AppendSection(section, PoliceUpgrades);
    AppendQuoted(text, "_aiPolicemanData", section);

    section.clear();
    AppendSection(section, PlayerUpgrades);
    AppendQuoted(text, "_upgradePlayerData", section);

    text += R"(,"_tasks":"","_lastTaskId":""})";
}

} // namespace cellblock
