#pragma once

#include "game/units/base/IPrisonerOwner.h"
#include "game/units/base/IUnitOwner.h"
#include "game/units/staff/CarrierUnit.h"

namespace cellblock
{

class AIUnit;
class JudgePoint;

enum class AIPolicemanAssistantState
{
    None,
    GoToJudge,
    GoToCriminal,
    Idle,
    GoToSpawn,
    TakeCriminal,
    WaitFreeJudge,
    GoToGenerator,
    GoToJudgeResource,
};

/// Works in the court without being sent: he leads convicts to free judges, and fetches what the judges ask for.
class AIPolicemanAssistant final : public CarrierUnit, public IUnitOwner, public IPrisonerOwner
{
public:
    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::Policeman; }
    float MoveSpeed() const override { return BaseSpeed(); }
    AIPolicemanAssistantState PolicemanAssistantState() const { return _policemanAssistantState; }

    /// The convict he walks to or leads.
    AIUnit* CurrentCriminal() const { return _currentCriminal; }
    bool IsEscorting() const { return _isEscorting; }

    /// Claims a convict, unless he leads one already.
    void GoToCriminal(AIUnit& unit);
    void WaitForEmptyJudge();
    void MakeFree() { _isFree = true; }

    /// He stands at his post.
    void OnSpawnPoint() { SetState(UnitState::Idle); }
    void WaitingOnSpawn() { SetState(UnitState::Idle); }

    void Reinitialize(const UnitConfig& config);
    void Tick(float deltaTime) override;
    void OnDestruct() override;

private:
    void SetPolicemanState(AIPolicemanAssistantState state);
    void CheckJudge();
    void TryFindJudge();
    JudgePoint* FindFreeJudge() const;
    JudgePoint* FindAskingJudge() const;
    AIUnit* FindUnclaimedConvict() const;
    void TryTakeCriminal();
    void GoToJudge(JudgePoint& judge);
    void TryPutCriminal();
    void ForgetCriminal();
    void OnPlayerTakeCriminal();
    void GoToItemGenerator(JudgePoint& judge);
    void OnCameToGenerator();
    void OnCameToJudgeRes();
    void ForgetJudge();
    void GiveUpErrand();
    void GoToSpawn();

    AIPolicemanAssistantState _policemanAssistantState = AIPolicemanAssistantState::None;
    GameProgress* _checkJudge = nullptr;
    AIUnit* _currentCriminal = nullptr;
    JudgePoint* _currentJudge = nullptr;
    bool _isEscorting = false;
};

} // namespace cellblock
