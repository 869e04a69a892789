/*
 * Reads a task and turns its reward text into a typed Reward. Describe fills the fields and then
 * calls OnParsed, which splits the text and has ParseParamType translate the first part.
 */
#include "game/core/balance/TaskConfig.h"

#include "engine/data/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/core/Numbers.h"
#include "game/core/Strings.h"

#include <algorithm>

namespace cellblock
{

namespace
{

// Compares without regard to case by lowering both sides. The position of the match is cast to the
// enum, which relies on EnumNames listing the names in value order from 0. An empty or unknown
// name gives None.
GameParamType ParseParamType(std::string_view name)
{
    const auto& names = EnumNames<GameParamType>();
    const auto found = std::ranges::find(names, ToLower(name), ToLower);
    return name.empty() || found == names.end() ? GameParamType::None
                                                : static_cast<GameParamType>(found - names.begin());
}

} // namespace

void TaskConfig::Describe(Fields& fields)
{
    fields.Required("ID", ID);
    fields.Required("Region", Region);
    fields.Optional("RelatedTask", RelatedTask);
    fields.Optional("TargetPointId", TargetPointId);
    fields.Required("TaskType", TaskType);
    fields.Optional("PointType", PointType);
    fields.Optional("ParamType", ParamType);
    fields.Required("ActionCount", ActionCount);
    fields.Optional("Var1", Var1);
    fields.Optional("Var2", Var2);
    fields.Optional("Var3", Var3);
    fields.Optional("TaskText", TaskText);
    fields.Optional("RewardText", RewardText);
    fields.Optional("Class", Class);
    fields.Optional("ActionStart", ActionStart);
    fields.Optional("ActionCompleted", ActionCompleted);
    fields.Optional("ActionFinish", ActionFinish);
    fields.Optional("Exp", Exp);
    fields.Optional("Icon", Icon);
    // Must come after the fields are read, because it works on RewardText.
    OnParsed();
}

void TaskConfig::OnParsed()
{
    const std::vector<std::string_view> parts = Split(RewardText, '-');
    const GameParamType type = ParseParamType(parts[0]);
    // A missing amount counts as 1, but one that cannot be parsed becomes 0 and so gives no
    // reward. With a known type T, "T-50-2" means amount 50 and id 2, while "T" alone means amount
    // 1 and id 0.
    const float amount = parts.size() > 1 ? ParseNumber<float>(parts[1]).value_or(0) : 1;
    const int id = parts.size() > 2 ? ParseNumber<int>(parts[2]).value_or(0) : 0;
    // If this fails, Reward is left as it was, which is empty on a freshly made task.
    if (type != GameParamType::None && amount != 0 && std::isfinite(amount))
        Reward = {type, id, amount};
}

} // namespace cellblock
