#pragma once

#include "game/core/GameEvents.h"
#include "game/core/UnitSkinType.h"
#include "game/units/base/BaseUnitView.h"
#include "game/units/prisoners/ConvictedType.h"
#include "game/units/prisoners/Countdown.h"

#include <optional>

namespace cellblock
{

class AIPolicemanAssistant;
class AppEventProvider;
class BasePointView;
class BasePrisonCell;
class Boost;
class BoostSystem;
class CameraLook;
class CashRegisterPoint;
class CollectableItem;
class CollectableItemsFactory;
class ConvictedSeatView;
class FxFactory;
class GameFlags;
class IHaptics;
class InteractiveView;
class InterRepeatSystem;
class InvokeSystem;
class IPrisonerOwner;
class IStorage;
class IUnitOwner;
class JudgePoint;
class LevelSystem;
class PlayerView;
class PointsFactory;
class PrisonerSeatView;
class Random;
class RewardCase;
class RewardFactory;
class SceneData;
class SeatView;
class UIFactory;
class UpgradePlayerSystem;
class VisitorSeatView;
class VisualView;

/// The pooled person of the game: a prisoner, a convict or a visitor, as its balance row says. Each stretch of their
/// roads has a source file of its own.
class AIUnit final : public BaseUnitView
{
public:
    /// The countdown value at which a judgement waits for the judge's resource.
    static constexpr int JUDGE_RESOURCE_QUERY_TIME = 5;

    /// It has reached its exit.
    Event<AIUnit&> OnLeaving;

    /// A convict's time before the judge is over.
    Event<AIUnit&> OnAdjudication;

    /// A convict sets off with his verdict.
    Event<AIUnit&> OnJudgement;

    /// A Prisoner2 was taken.
    Event<AIUnit&> OnDecreaseCounter;

    /// With the assistant who has claimed it, if any.
    Event<AIPolicemanAssistant*> OnPlayerTakeCriminal;

    /// It was taken, put in a cell or before the judge, or has reached its seat.
    Event<AIUnit&, IUnitOwner*> OnChangeOwner;
    Event<AIUnit&> OnMoveToCell;

    /// Its role, which changes along its road. Changing it does not change the look.
    UnitSkinType Skin = UnitSkinType::None;

    /// Marked by the prisoner boost, so that it pays more.
    bool IsVIP = false;

    IUnitOwner* Owner() const { return _life.Owner; }

    /// With `saveOwner`, also the one it falls back to. Raises nothing.
    void SetOwner(IUnitOwner& owner, bool saveOwner);

    /// The money pieces it pays.
    int SoftCount() const { return _life.SoftCount; }
    void SetSoftForTutorial(int count) { _life.SoftCount = count; }
    bool IsHasPoliceMan() const { return _life.IsHasPoliceMan; }
    void SetIsHasPoliceMan(bool claimed) { _life.IsHasPoliceMan = claimed; }
    void SetCurrentAssistant(AIPolicemanAssistant* assistant) { _life.Assistant = assistant; }
    bool IsWasAngry() const { return _life.WasAngry; }
    void SetIsWasAngry(bool wasAngry) { _life.WasAngry = wasAngry; }
    bool IsWasVip() const { return _life.WasVip; }
    void SetIsWasVip(bool wasVip) { _life.WasVip = wasVip; }
    ConvictedType ConvictedUnitType() const { return _life.Verdict; }
    void SetConvictedType(ConvictedType verdict) { _life.Verdict = verdict; }
    int CurrentPointID() const { return _life.PointId; }
    void SetCurrentPointID(int id) { _life.PointId = id; }

    /// Its place in a register's queue.
    IAIUnitPoint* CurrentPoint() const { return _life.Point; }
    BasePrisonCell* CurrentCell() const { return _life.Cell; }
    bool IsHasCurrentCell() const { return _life.Cell != nullptr; }
    JudgePoint* CurrentJudge() const { return _life.Judge; }

    /// The seat that it holds or walks to.
    SeatView* CurrentSeat() const { return _life.Seat; }

    /// Where its money goes: the money container of its register.
    SceneObject* SpawnMoneyPoint() const;
    int GetIncome() const;

    /// Where the tutorial's arrow hangs over it.
    Vec3 TutorialOffset() const { return {0, 0.7f, 0}; }
    CameraLook* TutorialCam() const { return _tutorialCam; }
    SceneObject* VipPrisonerVFX() const { return _vipPrisonerVFX; }
    SceneObject* VipPrisonerVisual() const { return _vipPrisonerVisual; }

    // AIUnit.cpp: its life in the pool, its look and its bubble.
    void Reinitialize(const UnitConfig& config, Vec3 from, Vec3 target, Quat rotation);

    /// Gives back what it holds and drops its subscribers, before it returns to the pool.
    void Release();
    void SetSeat(SeatView& seat);
    void OnCollider();
    void OffCollider();
    void SetUnitSkin();
    void SetCivilSkin(UnitSkinType skin);
    void ActivateVisual();
    void DeactivateVisual();

    /// Hides the bubble too.
    void HideProgressBar();
    void LaunchCameraLook();
    void Describe(Fields& fields) override;
    void Construct() override;

    // AIUnitWalking.cpp
    void Tick(float deltaTime) override;
    void SetState(UnitState state, float value = 0) override;
    void GoTo(Vec3 from, Vec3 point, Quat rotation, bool isGoToSeat);
    void SetPosition(Vec3 position);
    void NormalizeSpeed();
    void ChangeSpeed(const IPrisonerOwner& owner);
    void ChangeSpeedForTutorial(float value);
    void SetDefaultObstacleRadius();
    void SetNewObstacleRadius(float radius);

    /// A unit that is leaving stops giving way to others.
    void OffAvoid();

    // AIUnitPrisoner.cpp: from the seat through the cell.
    bool CanStartTake() const;

    /// Follows the taker, who has made himself its owner.
    void StartTake(SceneObject& taker);

    /// The player who already stands against it when it may first be taken, because it sat down beside him, takes it
    /// then, without stepping away and back.
    void OnTriggerStay(Collider& other) override;

    /// Does nothing unless the station is a cell with a free seat.
    void MoveToCell(BasePointView& cell);

    /// Gives it a seat in the cell, but neither moves it nor starts its time.
    void TutorialMoveToCell(BasePrisonCell& cell);

    // AIUnitAggression.cpp
    /// Whether it has been in its cell long enough to turn aggressive.
    bool IsTimerLowValue() const;
    void StartAggressiveBehaviour();
    void BackToCell();

    // AIUnitConvict.cpp
    /// Does nothing unless the station is a judge with a free seat.
    void MoveToJudge(BasePointView& judge);
    void JudgeProgressResume();

    /// Leaves by the exit for the given unit's verdict.
    void LeaveJudgePoint(const AIUnit* unit);

    // AIUnitPaying.cpp: from the queue to the exit.
    /// A visitor whose order was filled goes to pay.
    void SetCashRegister();
    void MoveTo(IAIUnitPoint& point) override;

    /// Shows the player a case that the unit has dropped.
    static void DelayedCameraLookInvoke(RewardCase& rewardCase);

private:
    /// Everything that is forgotten when the unit returns to its pool.
    struct Life
    {
        IUnitOwner* Owner = nullptr;
        IUnitOwner* SavedOwner = nullptr;
        SceneObject* Taker = nullptr;
        AIPolicemanAssistant* Assistant = nullptr;
        SeatView* Seat = nullptr;
        BasePrisonCell* Cell = nullptr;
        JudgePoint* Judge = nullptr;
        CashRegisterPoint* CashRegister = nullptr;
        IAIUnitPoint* Point = nullptr;
        Quat StayRotation = FromYaw(180);
        ConvictedType Verdict = ConvictedType::None;
        int SoftCount = 0;
        int PointId = 0;
        bool IsHasPoliceMan = false;
        bool WasAngry = false;
        bool WasVip = false;
        bool AwaitsResource = false;
    };

    // AIUnit.cpp
    void SetUpRole();
    void SetUpPrisoner(UnitSkinType shownInBubble);
    void StartSadTimer();
    void OnSad();
    void OnHideEmoji();
    void ShowSkinInBubble();
    void OnBoostStateChanged(Boost& boost);
    void PlayTeleportFx(float time);
    void Report(GameEvents tutorialEvent);
    float ConfigValue(GameParamType type, float fallback) const;
    bool IsPrisoner() const { return Skin == UnitSkinType::Prisoner1 || Skin == UnitSkinType::Prisoner2; }
    bool IsVipLook() const { return Skin == UnitSkinType::Prisoner_Brute || Skin == UnitSkinType::Prisoner_Jester; }

    // AIUnitWalking.cpp
    void WalkTo(Vec3 destination);
    bool HasArrived() const;
    void Arrive();
    void ArriveAtPlace();
    void ArriveForCountdown();
    void ArriveInQueue();
    void CheckMovement();

    // AIUnitPrisoner.cpp
    void OnPlayerTouch(Collider& other);
    void OnPlayerLetGo();
    void Take();

    /// Null if the cell has none free.
    const PrisonerSeatView* TakeCellSeat(BasePrisonCell& cell);
    void TakeCellPose(const PrisonerSeatView& seat);
    void Teleport(Vec3 position, Quat localRotation);
    void TeleportToSeat();
    float CellTime() const;

    /// A time in the cell, less what the upgrades save.
    float Shortened(float seconds) const;
    bool IsRoom3TutorialRunning() const;

    /// The countdown of one who is set up as a prisoner; it is a fault to ask before.
    Countdown& GetCountdown();
    void UpdateIncomeTimer();
    void PlayProgress();
    void OnCountdownFinished();
    void FinishCellTime();
    void ComeOutOfCell();

    // AIUnitAggression.cpp
    void ResumeCellTime();

    // AIUnitConvict.cpp
    void OnCountdownSecond(int value);
    void FinishJudgement();
    void WalkWithVerdict();
    SceneObject* VerdictExit(ConvictedType verdict) const;

    // AIUnitPaying.cpp
    /// While the queue is full it waits where it is and tries again, and the answer is false.
    bool JoinQueue();
    void OnItemArrived(CollectableItem& item, IStorage* from, IStorage* to);
    void ServePrisoner();
    void ServeConvict();
    void TurnCivil();
    void DropTutorialCase();
    void GotReward(RewardCase& rewardCase);
    void CountHappy();
    void GoToLiving();
    void PayAndLeave(const SceneObject* exit);

    InteractiveView* _interactiveView = nullptr;
    VisualView* _view = nullptr;
    SceneObject* _selectCycle = nullptr;
    SceneObject* _plate = nullptr;
    Vec3 _pbOffset;
    SceneObject* _fxPoint = nullptr;
    CameraLook* _tutorialCam = nullptr;
    SceneObject* _vipPrisonerVFX = nullptr;
    SceneObject* _vipPrisonerVisual = nullptr;
    NavMeshAgent* _navMeshAgent = nullptr;

    Inject<UIFactory> _uiFactory{this};
    Inject<PlayerView> _player{this};
    Inject<LevelSystem> _levels{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<UpgradePlayerSystem> _upgradePlayerSystem{this};
    Inject<FxFactory> _fxFactory{this};
    Inject<GameFlags> _flags{this};
    Inject<SceneData> _sceneData{this};
    Inject<InterRepeatSystem> _interRepeatSystem{this};
    Inject<BoostSystem> _boosts{this};
    Inject<RewardFactory> _rewardFactory{this};
    Inject<PointsFactory> _pointsFactory{this};
    Inject<InvokeSystem> _invoke{this};
    Inject<Random> _random{this};
    Inject<IHaptics> _haptics{this};

    Life _life;
    Bubble* _bubble = nullptr;
    float _defaultObstacleRadius = 0;

    // Made in its first life as a prisoner or a convict, and kept.
    std::optional<Countdown> _countdown;
    GameProgress* _checkMovement = nullptr;
    GameProgress* _sadProgress = nullptr;
    GameProgress* _hideEmojiProgress = nullptr;
};

} // namespace cellblock
