#pragma once

#include "engine/container/Injectable.h"
#include "game/core/AdPlacement.h"
#include "game/core/GameParamType.h"
#include "game/core/balance/TutorialConfig.h"
#include "game/progression/tutorial/TutorialNextStep.h"
#include "game/ui_framework/TutorialTarget.h"

namespace cellblock
{

class AIPoliceSystem;
class AIUnit;
class BasePrisonCell;
class Boost;
class BoostSystem;
class GameCamera;
class GameFlags;
class InvokeSystem;
class NewAreaPoint;
class PlayerInputSystem;
class PointsFactory;
class PrettyPrint;
class RewardFactory;
class SceneData;
class SceneObject;
class TutorialGuide;
class TutorialScene;
class TutorialSystem;
class UnitFactory;
struct BalanceConfig;

/// What each step of the tutorial does when it is entered, and what ends it. Each group of steps has a source file.
class TutorialSteps final : public Injectable
{
public:
    using Injectable::Injectable;

    static bool HasBody(TutorialStepAction action) { return BodyOf(action) != nullptr; }
    TutorialNextStep Enter(const TutorialConfig& row) { return (this->*BodyOf(row.StepAction))(row); }

    /// Whether the step asks for a purchase, or only leads to one, that has been made. Such a step does its work but
    /// shows nothing, and goes on.
    bool IsOvertaken(TutorialStepAction action) const;

    /// Puts an angry prisoner into the first single cell, in the place of the VIP whom a restart has lost.
    void SeatAngryPrisoner();

    /// Makes a tutorial boost ready, so that its offer slides in.
    void OpenBoostPopUp(AdPlacement placement);

    /// Unlocks the wing and shows where it is bought.
    void ShowExpandRoom();

    /// Has the camera look at where an area is bought.
    static void ShowBuyNewAreaDelay(const NewAreaPoint& newAreaPoint);

private:
    using Row = const TutorialConfig&;
    using Body = TutorialNextStep (TutorialSteps::*)(Row);

    /// Seconds that most steps let pass before they point at something new.
    static constexpr float PAUSE = 1;

    static Body BodyOf(TutorialStepAction action);
    bool IsHired(GameParamType staff) const;
    static void LaunchLookUnder(const SceneObject& object);

    // IntakeSteps.cpp: from the first prisoner to the first reward case.
    TutorialNextStep StartTutorial(Row row);
    TutorialNextStep TakePrisoner(Row row);
    TutorialNextStep MoveToCell(Row row);
    TutorialNextStep ServeCriminal(Row row);
    TutorialNextStep TakePrisonerAgain(Row row);
    TutorialNextStep BuyCell(Row row);
    TutorialNextStep WaitingPutPrisoners(Row row);
    TutorialNextStep WaitingRewardCase(Row row);
    TutorialNextStep TakeRewardCase(Row row);
    TutorialNextStep WaitingNextStep(Row row);
    void DelayedCallShopArrows();

    // UpgradeSteps.cpp: the first policeman, the cashier and the player's first skill.
    TutorialNextStep MoveToUpgradePoint(Row row);
    TutorialNextStep BuyCop(Row row);
    TutorialNextStep ClosePlayerUpgrade(Row row);
    TutorialNextStep GoToBuyCashier(Row row);
    TutorialNextStep BuyCashier(Row row);
    TutorialNextStep CloseCashier(Row row);
    TutorialNextStep ActivateUpgradePlayerPoint(Row row);
    TutorialNextStep BuyPlayerUpgrade(Row row);
    TutorialNextStep CloseUpgradeWindow(Row row);

    // VipSteps.cpp: the VIP, who then turns angry.
    TutorialNextStep SpawnVipPrisonerDelay(Row row);
    TutorialNextStep MoveVipToCell(Row row);
    TutorialNextStep WaitingAggressive(Row row);
    TutorialNextStep LookAtAggressive(Row row);
    TutorialNextStep AppeasePrisoner(Row row);
    void ShowVipPrisoner();

    /// The cell that takes the VIP whom the player leads; the first single cell if none does.
    BasePrisonCell* VipsCell() const;
    void PointAtVipsCell();

    // GarageSteps.cpp
    TutorialNextStep BuyNextRoom(Row row);
    TutorialNextStep WaitForBuyRoom(Row row);
    TutorialNextStep GoToResourcePickPoint(Row row);
    TutorialNextStep GoToPoliceCarPoint(Row row);
    TutorialNextStep WaitForCarPolicemanCome(Row row);
    TutorialNextStep GoToCarPolicemanServePoint(Row row);
    TutorialNextStep GoToRoom2UpgradePoint(Row row);
    TutorialNextStep BuySecondCashier(Row row);
    TutorialNextStep DisableFadePanelsFromUpgradeIcons(Row row);
    TutorialNextStep Finish(Row row);
    void PostFirstOrder();

    // CourtSteps.cpp
    TutorialNextStep ShowConvicted(Row row);
    TutorialNextStep TakeConvicted(Row row);
    TutorialNextStep MoveToJudge(Row row);
    TutorialNextStep WaitDecision(Row row);
    TutorialNextStep MoveToGenerator(Row row);
    TutorialNextStep GiveItemToJudge(Row row);
    TutorialNextStep Wait(Row row);
    TutorialNextStep MoveToCashRegister(Row row);
    TutorialNextStep FinishRoom3(Row row);
    void SendTo(TutorialTarget target, Row row);
    void EnableCourtGenerators(bool isShown);

    // BoostSteps.cpp
    template <GameEvents Opened>
    TutorialNextStep AwaitPopUp(Row)
    {
        HidePointers();
        return EndsOn(Opened);
    }
    void HidePointers();
    void BoostOnFinishedEvent(Boost& boost);

    Inject<TutorialSystem> _tutorial{this};
    Inject<TutorialScene> _scene{this};
    Inject<TutorialGuide> _guide{this};
    Inject<SceneData> _sceneData{this};
    Inject<BalanceConfig> _balance{this};
    Inject<GameFlags> _flags{this};
    Inject<InvokeSystem> _invoke{this};
    Inject<GameCamera> _camera{this};
    Inject<PlayerInputSystem> _input{this};
    Inject<UnitFactory> _units{this};
    Inject<PointsFactory> _points{this};
    Inject<RewardFactory> _rewards{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<BoostSystem> _boosts{this};
    Inject<PrettyPrint> _print{this};

    /// The angry prisoner.
    AIUnit* _currentUnit = nullptr;
};

} // namespace cellblock
