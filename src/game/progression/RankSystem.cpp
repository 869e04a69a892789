/*
 * Turns experience into ranks. Every change of the experience parameter reaches a progress bar as
 * a difference, and when the bar completes, a short delay leads to the next rank, with bar and
 * experience back at zero. Init has to run before the getters, because it fetches the parameters
 * they read. The bar itself is created only once the level has loaded.
 */
#include "game/progression/RankSystem.h"

#include "game/core/AppEventProvider.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/Numbers.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/PointsFactory.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr float RANK_UP_DELAY = 1.5f;

} // namespace

void RankSystem::Init()
{
    _exp = _params->GetParam<GameSystem>(GameParamType::Exp);
    _playerLevel = _params->GetParam<GameSystem>(GameParamType::PlayerLevel);
    _levels->OnLoadedLevel.Add(this, &RankSystem::OnLevelLoaded);
}

int RankSystem::GetCurrentRank() const
{
    return _playerLevel->IntValue();
}

const RankConfig& RankSystem::GetCurrentRankData() const
{
    const std::vector<RankConfig>& ranks = _balance->Ranks;
    // Ranks count from 1 and the list from 0, so rank 3 reads element 2. A rank past the end gets
    // the last entry, one below 1 gets the first; the list must hold at least one.
    return ranks[std::clamp(GetCurrentRank(), 1, static_cast<int>(ranks.size())) - 1];
}

int RankSystem::GetCurrentExp() const
{
    return std::min(_exp->IntValue(), GetTargetExp());
}

int RankSystem::GetTargetExp() const
{
    return GetCurrentRankData().NeedExp;
}

std::string RankSystem::GetExpText() const
{
    if (!HasNextRank() && _exp->IntValue() >= GetTargetExp())
        return "MAX";
    // Below the top rank, 120 experience against a target of 100 reads "100/100" until the rank
    // rises.
    return fmt::format("{0}/{1}", GetCurrentExp(), GetTargetExp());
}

void RankSystem::OnLevelLoaded()
{
    _levels->OnLoadedLevel.Remove(this, &RankSystem::OnLevelLoaded);
    _exp->UpdatedEvent.Add(this, &RankSystem::OnExpChange);
    // Comes before the bar is created, so that the bar gets the target of the raised rank.
    RaiseRankOfOldSave();

    _currentExp = _exp->Value();
    _expProgress =
        &_progresses->CreateProgress(*this, GameParamType::Exp, static_cast<float>(GetTargetExp()), false, false);
    // Attached before the loaded experience is put in, so that a save with enough of it can still
    // raise the rank.
    _expProgress->CompletedEvent.Add(this, &RankSystem::IncreaseRank);
    _expProgress->Change(static_cast<float>(_exp->IntValue()));

    OnUpdateProgress.Raise(_expProgress->ProgressValue());
    OnInit.Raise();
}

// A game that was saved before there were ranks gets the rank of the areas it has opened.
void RankSystem::RaiseRankOfOldSave()
{
    if (GetCurrentRank() != 1 || _exp->IntValue() > 0)
        return;

    int rank = 1;
    for (const BasePointView* point : _points->GetPoints())
    {
        const bool isArea = point->Type() == PointType::NewArea || point->Type() == PointType::NewAreaPoint;
        // The highest level counts, not the number of areas: bought areas of levels 2 and 4 give
        // rank 4.
        if (isArea && point->IsBought())
            rank = std::max(rank, point->OpenPlayerLevel());
    }
    if (rank == 1)
        return;

    _playerLevel->SetValue(static_cast<float>(rank));
    OnRankIncreased.Raise(rank);
}

void RankSystem::OnExpChange()
{
    _expDelta = _exp->Value() - _currentExp;
    _currentExp = _exp->Value();
    // The bar takes differences, not totals: going from 30 to 45 experience adds 15.
    _expProgress->Change(_expDelta);
    OnUpdateProgress.Raise(_expProgress->ProgressValue());
}

void RankSystem::IncreaseRank()
{
    // At the top rank the bar stays full and takes what comes.
    if (!HasNextRank())
    {
        _expProgress->CompletedEvent.Remove(this, &RankSystem::IncreaseRank);
        return;
    }

    _isRankUpPending = true;
    _invoke->StartInvoke({this, &RankSystem::RankIncreased}, RANK_UP_DELAY);
}

void RankSystem::RankIncreased()
{
    _isRankUpPending = false;
    _playerLevel->Change(1);

    // The next difference must count from zero: with 100 left here, a first gain of 10 would come
    // out as -90.
    _currentExp = 0;
    // Read after the rank has changed, so this is the new rank's target.
    _expProgress->SetTarget(static_cast<float>(GetTargetExp()));
    _expProgress->Reset();
    _exp->SetValue(0, false);

    OnRankIncreased.Raise(GetCurrentRank());
    _eventProvider->TriggerEvent(GameEvents::PlayerLevelUp, {GetCurrentRank()});
}

bool RankSystem::HasNextRank() const
{
    // With five ranks, rank 4 has a next one and rank 5 has none.
    return GetCurrentRank() < std::ssize(_balance->Ranks);
}

} // namespace cellblock
