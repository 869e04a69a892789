/*
 * Runs the opening steps of the tutorial, from the first prisoner's arrival until the reward case
 * is behind the player. Each step prepares flags, scene, hint and arrows, then returns what ends
 * it: an awaited event through EndsOn, or GO_ON when there is nothing to wait for. Three steps are
 * checkpoints, which call Restore and only then set their own flag. Hint and arrows live in the
 * shared guide and outlast a step, so several steps first clear what the one before left.
 */
#include "game/progression/tutorial/TutorialSteps.h"

#include "engine/base/Log.h"
#include "game/core/GameFlags.h"
#include "game/core/Lists.h"
#include "game/core/PrettyPrint.h"
#include "game/core/SceneData.h"
#include "game/progression/CarView.h"
#include "game/progression/tutorial/TutorialGuide.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardFactory.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerInputSystem.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

namespace
{

/// Over the desk's money pile, and how often the cash step looks whether the pile has been picked up.
constexpr Vec3 CASH_ARROW_OFFSET{0, 0.3f, 0};
constexpr float CASH_LOOK_INTERVAL = 0.25f;

/// The text of the hint while the first briefcase waits for the next bail.
constexpr std::string_view CASE_COMES_WITH_BAIL = "TUTORIAL_CASE_COMES_WITH_BAIL";

} // namespace

TutorialNextStep TutorialSteps::StartTutorial(Row)
{
    // Apply is used and not Restore, because a new game has no checkpoint flag that Restore could
    // find.
    _scene->Apply(SceneStateAt(GameFlag::None));
    if (CarView* car = _sceneData->Car())
        car->SpawnPrisoner();
    else
        GetLog().Error("The level has no car for the tutorial");
    return EndsOn(GameEvents::PrisonerArrived);
}

TutorialNextStep TutorialSteps::TakePrisoner(Row row)
{
    _input->InputOn();
    _guide->Hint(row.StepActionParam2);
    // Without a unit only the arrows are left out: the hint stands, and the event is still
    // awaited.
    if (const AIUnit* unit = _sceneData->TutorialUnit)
        _guide->LeadTo(unit->Object(), unit->TutorialOffset());
    return EndsOn(GameEvents::TakePrisoner);
}

TutorialNextStep TutorialSteps::MoveToCell(Row row)
{
    if (AIUnit* unit = _sceneData->TutorialUnit)
        unit->Skin = UnitSkinType::Prisoner2;
    _guide->OverTarget().Hide();

    // An unknown name and a marker that is not active end alike: the step is passed over, since
    // there is nothing to lead to.
    const auto target = EnumFromName<TutorialTarget>(row.StepActionParam1);
    const CustomTutorialTarget* marker = target ? _scene->FindActive(*target) : nullptr;
    if (!marker)
        return GO_ON;

    _guide->LeadTo(marker);
    _guide->Hint(row.StepActionParam2);
    return EndsOn(GameEvents::MoveToCell);
}

TutorialNextStep TutorialSteps::ServeCriminal(Row row)
{
    _guide->HideArrows();
    _guide->CloseHint();
    // Find also returns markers that are not active, so the desk is found while it is still
    // hidden, and switched on below.
    const CustomTutorialTarget* marker = _scene->Find(TutorialTarget::CashRegister);
    if (!marker)
        return GO_ON;

    SetActive(marker, true);
    _guide->PointAt(marker);
    _guide->Hint(row.StepActionParam2);
    return EndsOn(GameEvents::ServeCriminal);
}

TutorialNextStep TutorialSteps::TakePrisonerAgain(Row row)
{
    // Restore must come before the flag is set. It rebuilds only if the flag is already there, so
    // with the order swapped the first pass would count as a resume too.
    _scene->Restore(GameFlag::TutorialSaveStep1);
    _flags->Set(GameFlag::TutorialSaveStep1);
    _flags->Set(GameFlag::ContinueGame);
    _flags->Set(GameFlag::SpawnPrisoner1);

    _guide->HideAll();
    _input->InputOn();
    _guide->Hint(row.StepActionParam2);
    _guide->Later(PAUSE, {this, &TutorialSteps::DelayedCallShopArrows});
    return EndsOn(GameEvents::TakePrisoner);
}

TutorialNextStep TutorialSteps::BuyCell(Row row)
{
    // The cell is switched on before the overtaken test, so that it is there even when the step is
    // passed over.
    const CustomTutorialTarget* marker = _scene->Expect(TutorialTarget::MoveToSingleCell);
    SetActive(marker, true);
    if (IsOvertaken(row.StepAction))
        return GO_ON;

    if (auto* cell = _scene->StationAt<BasePrisonCell>(TutorialTarget::MoveToSingleCell))
        cell->LaunchCameraLook();
    _guide->Hint(row.StepActionParam2);
    _guide->LeadTo(marker);
    return EndsOn(GameEvents::BuyCell);
}

TutorialNextStep TutorialSteps::WaitingPutPrisoners(Row)
{
    // On the first pass Restore does nothing, so the lines below do for themselves what the
    // checkpoint's state also holds, such as showing the second cell and removing SpawnPrisoner1.
    // Keep the two in agreement.
    _scene->Restore(GameFlag::TutorialSaveStep2);
    _scene->Enable(SceneSwitch::SecondSingleCell, true);
    _flags->Set(GameFlag::TutorialSaveStep2);
    _flags->RemoveFlag(GameFlag::SpawnPrisoner1);
    _flags->Set(GameFlag::LowPrisonerSpawn);
    _flags->Set(GameFlag::FirstTask);

    _guide->HideAll();
    _guide->ClearArrows();
    return GO_ON;
}

// The case comes only with the next bail, which the next prisoner locked up pays, so the step says so. The camera
// shows the case when it comes.
TutorialNextStep TutorialSteps::WaitingRewardCase(Row)
{
    _flags->Set(GameFlag::CanSpawnCase);
    _guide->Hint(_print->ToLocalized(CASE_COMES_WITH_BAIL));
    return EndsOn(GameEvents::WaitingRewardCase);
}

TutorialNextStep TutorialSteps::TakeRewardCase(Row)
{
    _flags->RemoveFlag(GameFlag::SpawnForTutorial);
    return GO_ON;
}

TutorialNextStep TutorialSteps::WaitingNextStep(Row)
{
    // The state of this checkpoint says nothing of the third cell, so the Enable below shows it on
    // the first pass and on a resume alike.
    _scene->Restore(GameFlag::TutorialSaveStep3);
    _units->DecreaseDividerStayPoint(1);
    _rewards->RunFirstCooldown();
    _flags->Set(GameFlag::GotRewardCase);
    _flags->Set(GameFlag::TutorialSaveStep3);
    _flags->Set(GameFlag::CanSpawnPrisoner1);

    _guide->ClearArrows();
    _guide->CloseHint();
    _scene->Enable(SceneSwitch::ThirdSingleCell, true);
    return GO_ON;
}

// The hint asks for the cash first: while the desk's pile holds it, the arrows lead there, and then on to the suspect.
void TutorialSteps::DelayedCallShopArrows()
{
    if (const auto* desk = _scene->StationAt<CashRegisterPoint>(TutorialTarget::CashRegister);
        desk && desk->CashCount() > 0)
    {
        // This runs again every 0.25 seconds, so the arrows are sent only if they are not at the
        // pile yet.
        if (_guide->OverTarget().Target() != &desk->PileZone().Object())
            _guide->LeadTo(desk->PileZone().Object(), CASH_ARROW_OFFSET);
        _guide->Later(CASH_LOOK_INTERVAL, {this, &TutorialSteps::DelayedCallShopArrows});
        return;
    }
    // Reached once the pile is empty or if there is no desk. No further look is asked for, so the
    // polling ends here.
    if (const AIUnit* unit = FirstValue(_units->GetAllPrisonersCellType1()))
        _guide->LeadTo(unit->Object(), unit->TutorialOffset());
}

} // namespace cellblock
