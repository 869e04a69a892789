/*
 * Runs the game-wide parameters, the daily restart and the analytics reports. The constructor
 * subscribes to the end of loading. Init must run before that and before any currency, level or
 * experience is used, as it fills the pointers to them. When loading ends, OnLoadedGame switches
 * to play and announces it. Two looped timers made in Init send the reports, one for play time and
 * one for the amounts booked since the last report.
 */
#include "game/core/GameSystem.h"

#include "game/core/AppEventProvider.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/LoadingSystem.h"
#include "game/core/Numbers.h"
#include "game/core/ProjectSettings.h"
#include "game/core/balance/BalanceConfig.h"

namespace cellblock
{

namespace
{

constexpr float LEVEL_REPORT_INTERVAL = 60;
constexpr float SOFT_REPORT_INTERVAL = 30;
constexpr float START_AGGRESSIVE_COUNT = 2;
constexpr std::chrono::hours DAILY_HOURS{4};

std::chrono::sys_days DayOf(CalendarTime time)
{
    // Rounds down to midnight: 03:30 on the 5th gives 00:00 on the 5th.
    return std::chrono::floor<std::chrono::days>(time);
}

std::chrono::hours HourOf(CalendarTime time)
{
    // Whole hours since midnight, so 04:59 gives 4 and still equals DAILY_HOURS.
    return std::chrono::floor<std::chrono::hours>(time - DayOf(time));
}

SoftReceivedPlace PlaceOfRoom(int roomId, SoftReceivedPlace elsewhere)
{
    switch (roomId)
    {
    case 1:
        return SoftReceivedPlace::cashier_1_room_1;
    case 2:
        return SoftReceivedPlace::cashier_room_2;
    case 3:
        return SoftReceivedPlace::cashier_room_3;
    case 4:
        return SoftReceivedPlace::cashier_room_4;
    default:
        return elsewhere;
    }
}

} // namespace

GameSystem::GameSystem(Container& container) : Injectable(container)
{
    container.Resolve<LoadingSystem>().OnLoadedGame.Add(this, &GameSystem::OnLoadedGame);
}

void GameSystem::Init()
{
    const auto create = [this](GameParamType type, float value) {
        // A parameter that exists already keeps its value, so the values below count only where
        // there is none yet.
        return &_params->CreateParam(*this, type, value, true);
    };
    create(GameParamType::DailyQuestsRewardReceived, 0);
    _level = create(GameParamType::Level, 1);
    _soft = create(GameParamType::Soft, _balance->StartSoft);
    _hard = create(GameParamType::Hard, 0);
    _exp = create(GameParamType::Exp, 0);
    create(GameParamType::AggressiveCount, START_AGGRESSIVE_COUNT);
    create(GameParamType::PlayerLevel, 1);
    // This parameter holds the number of the current interval for the level reports. It is
    // separate from the running timer of the same type below.
    _levelTimer = create(GameParamType::Timer, 1);
    create(GameParamType::StayPointCount, static_cast<float>(_balance->StayPointCount));
    create(GameParamType::StayPointCountExpand, static_cast<float>(_balance->StayPointCountExpand));

    // By default both timers are looped and updatable, so the reports repeat for as long as the
    // factory is ticked.
    _progresses->CreateProgress(*this, GameParamType::Timer, LEVEL_REPORT_INTERVAL)
        .CompletedEvent.Add(this, &GameSystem::ReportLevel);
    // The type has to differ from the one above: for the same owner and type, CreateProgress would
    // return the first timer again.
    _progresses->CreateProgress(*this, GameParamType::None, SOFT_REPORT_INTERVAL)
        .CompletedEvent.Add(this, &GameSystem::ReportSoft);
}

int GameSystem::Level() const
{
    const LevelView* loaded = _levels->CurrentLevel();
    // In a DevBuild the id of the loaded level wins over the saved number.
    return _projectSettings->DevBuild && loaded ? loaded->Id() : _level->IntValue();
}

void GameSystem::AddCurrency(GameParamType type, float value, SoftReceivedPlace place)
{
    if (GameParam* currency = Currency(type))
        currency->Change(value);
    if (type == GameParamType::Soft)
        _eventSoftIncome.UpdateParam(place, TruncateToInt(value));
}

void GameSystem::SpendCurrency(GameParamType type, float value, SoftReceivedPlace place)
{
    if (GameParam* currency = Currency(type))
        currency->Change(-value);
    // The place passed in counts only outside rooms 1 to 4: in room 3 the amount goes to
    // cashier_room_3 whatever the caller gave.
    _eventSoftSpend.UpdateParam(PlaceOfRoom(_levels->CurrentRoomId(), place), TruncateToInt(-value));
}

bool GameSystem::IsEnoughCurrency(GameParamType type, float needed) const
{
    const GameParam* currency = Currency(type);
    // A type that is not a currency is never enough, even when 0 is needed.
    return currency && needed <= currency->Value();
}

void GameSystem::ChangeSoftEventData(SoftReceivedType type, SoftReceivedPlace place, int amount)
{
    (type == SoftReceivedType::income ? _eventSoftIncome : _eventSoftSpend).UpdateParam(place, amount);
}

void GameSystem::AddExp(int value)
{
    _exp->Change(static_cast<float>(value));
}

void GameSystem::IncLevel()
{
    _level->Change(1);
}

void GameSystem::AddPrisonersCount(GameParamType type, float value)
{
    // Init creates both of these types, so the look-up below relies on it having run.
    if (type == GameParamType::StayPointCount || type == GameParamType::StayPointCountExpand)
        _params->GetParam(*this, type)->Change(value);
}

float GameSystem::ToNextDayTime() const
{
    // Negative once the restart has passed, until SetCurrentDay moves it on.
    return std::chrono::duration<float>(_dailyRestartTime - _connection->ServerTime).count();
}

void GameSystem::Tick(float)
{
    const CalendarTime now = _connection->ServerTime;
    // Holds for the first tick between 04:00 and 04:59. SetCurrentDay then marks the day, which
    // stops the rest of that hour from passing.
    if (DayOf(now) != _lastVisitedDay && HourOf(now) == DAILY_HOURS)
        SetCurrentDay();
}

void GameSystem::SetCurrentDay()
{
    const CalendarTime now = _connection->ServerTime;
    // Before four the day is left unmarked, so that Tick still acts on it: after loading at 02:00,
    // the check in Tick passes at 04:00 the same day.
    if (HourOf(now) >= DAILY_HOURS)
        _lastVisitedDay = DayOf(now);
    // At 10:00 on the 5th, the next restart is at 04:00 on the 6th.
    _dailyRestartTime = DayOf(now) + std::chrono::days(1) + DAILY_HOURS;
}

void GameSystem::OnLoadedGame()
{
    // Unsubscribed first, so that a later raise of the event does not start play again.
    GetContainer().Resolve<LoadingSystem>().OnLoadedGame.Remove(this, &GameSystem::OnLoadedGame);
    _state = GameState::Play;
    SetCurrentDay();
    // State and restart time are set by now, so handlers can rely on GamePaused and ToNextDayTime.
    OnPlayStarted.Raise();
    _eventProvider->TriggerEvent(GameEvents::LevelStart, {_levelTimer->Value()});
}

// To analytics, every minute of play is a level.
void GameSystem::ReportLevel()
{
    // The finish carries the old number and the start the new one: at 5, the finish of 5 is
    // followed by the start of 6.
    _eventProvider->TriggerEvent(GameEvents::LevelFinish, {_levelTimer->Value()});
    _levelTimer->Change(1);
    _eventProvider->TriggerEvent(GameEvents::LevelStart, {_levelTimer->Value()});
}

void GameSystem::ReportSoft()
{
    _eventProvider->TriggerEvent(GameEvents::SoftReceived, {&_eventSoftIncome});
    _eventProvider->TriggerEvent(GameEvents::SoftReceived, {&_eventSoftSpend});
    // The events above were given pointers to these totals, so they are cleared only after both
    // calls.
    _eventSoftIncome.Reset();
    _eventSoftSpend.Reset();
}

GameParam* GameSystem::Currency(GameParamType type) const
{
    if (type == GameParamType::Soft)
        return _soft;
    // Null tells the callers that the type is not a currency, and they leave the balances alone.
    return type == GameParamType::Hard ? _hard : nullptr;
}

} // namespace cellblock
