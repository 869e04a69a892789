/*
 * Turns event arguments and income totals into the parameters that the backends send. One table of
 * totals feeds both forms of a transaction, so names and order agree, and only the values differ.
 */
#include "game/services/analytics/AnalyticsForms.h"

#include "game/core/SoftReceivedEventData.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

// Overloads for std::visit. An enumeration takes the constrained overload before the plain one,
// and the data pointer takes its exact match, so it is written as the name of its type and not as
// an address.
struct ToText
{
    std::string operator()(Enumeration auto value) const { return NameText(value); }
    std::string operator()(const SoftReceivedEventData* data) const { return NameText(data->Type); }
    std::string operator()(auto value) const { return fmt::format("{0}", value); }
};

struct Total
{
    const char* Name;
    // A pointer to a member, so that one row can read its total from whichever data is given.
    int SoftReceivedEventData::* Amount;
    bool IsRoom;
};

constexpr Total TOTALS[] = {
    {"room_1", &SoftReceivedEventData::Room1Income, true},
    {"room_2", &SoftReceivedEventData::Room2Income, true},
    {"room_3", &SoftReceivedEventData::Room3Income, true},
    {"room_4", &SoftReceivedEventData::Room4Income, true},
    {"swat_mission", &SoftReceivedEventData::SwatIncome, false},
    {"auto_income_room_1", &SoftReceivedEventData::Room1AutoIncome, false},
    {"auto_income_room_2", &SoftReceivedEventData::Room2AutoIncome, false},
    {"reward_case", &SoftReceivedEventData::RewardedCaseIncome, false},
};

} // namespace

std::string ArgText(EventArgs args, std::size_t index)
{
    return index < args.size() ? std::visit(ToText(), args.begin()[index]) : std::string();
}

AnalyticsParameters GetDataForAppMetric(const SoftReceivedEventData& data)
{
    AnalyticsParameters parameters{{"type", NameText(data.Type)}};
    for (const Total& total : TOTALS)
        parameters.push_back({total.Name, std::to_string(data.*total.Amount)});
    return parameters;
}

AnalyticsParameters GetDataForFirebase(const SoftReceivedEventData& data)
{
    AnalyticsParameters parameters{{"type", NameText(data.Type)}};
    for (const Total& total : TOTALS)
    {
        // Each name is sent, even without a value. Rooms have their amount in every report, the
        // other totals only for `income`: a report of another type carries room_1 with its amount
        // and swat_mission with none.
        parameters.push_back({total.Name});
        if (total.IsRoom || data.Type == SoftReceivedType::income)
            parameters.back().Value = data.*total.Amount;
    }
    return parameters;
}

} // namespace cellblock
