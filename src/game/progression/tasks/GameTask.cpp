/*
 * Counts game events towards one row of the task table and reports each change through the task's
 * three events. Process filters an event by what it concerns and turns it into an amount,
 * Increment adds that amount, and reaching the needed count leads to Complete. Finish is a
 * separate step taken from outside, so a task can stay completed for a while. The text and reward
 * getters only read the row.
 */
#include "game/progression/tasks/GameTask.h"

#include "game/core/Limits.h"
#include "game/core/Numbers.h"
#include "game/core/PrettyPrint.h"
#include "game/core/TaskTargetPoint.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

/// The kinds of task whose text can name a count.
bool CountsEveryEvent(GameEvents type)
{
    using enum GameEvents;
    constexpr GameEvents TYPES[] = {ServeCriminal,   AppeasedPrisoner, GotRewardCase, VipInCell,     PutPrisoner,
                                    ConvictCriminal, SendPoliceCar,    SendSWATCar,   VisitorGotItem};
    return std::ranges::find(TYPES, type) != std::end(TYPES);
}

int AmountOf(GameEvents type, EventArgs parameters)
{
    if (type != GameEvents::PutPrisoner)
        return 1;
    // The event's first argument says how many prisoners were put in; without it the event adds
    // nothing.
    const int* amount = ArgAt<int>(parameters, 0);
    return amount ? *amount : 0;
}

} // namespace

// The row and the printer are kept by reference, so both must outlive the task.
GameTask::GameTask(const TaskConfig& config, std::span<TaskTargetPoint* const> targetPoints, const PrettyPrint& print)
    : _config(config), _print(print)
{
    const auto point = std::ranges::find(targetPoints, config.TargetPointId, &TaskTargetPoint::PointId);
    if (config.TargetPointId > 0 && point != targetPoints.end())
        _targetPoint = *point;
}

int GameTask::GetParam1() const
{
    return ParseNumber<int>(_config.Var1).value_or(0);
}

int GameTask::GetParam2() const
{
    return ParseNumber<int>(_config.Var2).value_or(0);
}

int GameTask::GetItemLevel() const
{
    return ParseNumber<int>(_config.Var3).value_or(0);
}

std::string GameTask::GetTaskText() const
{
    std::string text = _config.TaskText;
    // A row without text falls back to the localized name of its kind, except for BuyUpgrade,
    // which returns the empty text.
    if (text.empty() && Type() != GameEvents::BuyUpgrade)
        return _print.ToLocalized(EnumName(Type()));

    constexpr std::string_view COUNT_MARK = "%1";
    if (CountsEveryEvent(Type()))
    {
        // Every mark is replaced: with an ActionCount of 5, "%1 of %1" becomes "5 of 5".
        for (auto at = text.find(COUNT_MARK); at != std::string::npos; at = text.find(COUNT_MARK, at + 1))
            text.replace(at, COUNT_MARK.size(), fmt::format("{0}", _config.ActionCount));
    }
    return text;
}

std::string GameTask::GetRewardIcon() const
{
    if (!_config.Reward || GetRewardImageStr().empty())
        return {};
    return fmt::format("<sprite name={}>+{}", EnumName(_config.Reward->Type),
                       _print.ToFormattedString(GetRewardCount()));
}

std::string GameTask::GetRewardImageStr() const
{
    const GameParamType type = _config.Reward ? _config.Reward->Type : GameParamType::None;
    if (type == GameParamType::Soft)
        return "cash-1";
    return type == GameParamType::Hard ? "diamonds-1" : "";
}

float GameTask::GetRewardCount() const
{
    return _config.Reward ? _config.Reward->Amount : 0;
}

void GameTask::Process(EventArgs parameters)
{
    const auto held = shared_from_this();
    const bool isPurchase = Type() == GameEvents::BuyPoint || Type() == GameEvents::BuyUpgrade;
    if (isPurchase && !Concerns(parameters))
        return;

    if (isPurchase || CountsEveryEvent(Type()))
        Increment(static_cast<float>(AmountOf(Type(), parameters)));
    // Kinds that are neither purchases nor counted get only this update; their count moves only
    // through direct calls of Increment.
    Raise(OnUpdate);
}

void GameTask::Increment(float count)
{
    // Once completed, a task ignores further counts, so Increment can't complete it twice.
    if (_state != TaskState::InProgress)
        return;

    const auto held = shared_from_this();
    // The count stays between 0 and the need: at 2 of 3, adding 4 gives 3, not 6.
    _currentCount = Clamp(_currentCount + count, 0.0f, NeedCount());
    Raise(OnUpdate);
    if (_currentCount >= NeedCount())
        Complete();
}

void GameTask::Complete()
{
    // The state changes before the event is raised, because a handler that claims the reward needs
    // IsCompleted to be true already.
    _state = TaskState::Completed;
    Raise(OnCompleted);
}

void GameTask::Finish()
{
    _state = TaskState::Finished;
    Raise(OnFinished);
}

bool GameTask::Concerns(EventArgs parameters) const
{
    if (Type() == GameEvents::BuyUpgrade)
    {
        const auto* upgrade = ArgAt<GameParamType>(parameters, 0);
        // An upgrade event that carries no type counts for any upgrade task.
        return !upgrade || *upgrade == _config.ParamType;
    }

    const auto* station = ArgAt<PointType>(parameters, 0);
    const auto* placeId = ArgAt<int>(parameters, 1);
    // A first variable of 0 or less accepts any place; otherwise the event must carry that very
    // place id.
    return station && *station == _config.PointType && (GetParam1() <= 0 || (placeId && *placeId == GetParam1()));
}

void GameTask::Raise(const Event<GameTask&>& event)
{
    // The temporary pointer keeps the task alive until the last handler returns; it requires that
    // the task is owned by a shared_ptr.
    event.Raise(*shared_from_this());
}

} // namespace cellblock
