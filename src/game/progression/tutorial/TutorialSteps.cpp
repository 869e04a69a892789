/*
 * Maps each tutorial action to the member function that carries it out, and tells whether the
 * purchase behind a step has already been made. TutorialSystem asks HasBody while it gathers the
 * rows of a part and later calls Enter, which goes through the pointer from BodyOf without a
 * check, so a row must pass HasBody first. IsOvertaken is asked from two sides: by step bodies, to
 * pass over a purchase already made, and by TutorialSystem::OnAction, to leave a step whose
 * purchase came early.
 */
#include "game/progression/tutorial/TutorialSteps.h"

#include "game/progression/CameraLook.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/stations/base/BasePointView.h"
#include "game/units/staff/AIPoliceSystem.h"

namespace cellblock
{

// Searches the table from the top and gives null for an action that has no entry. HasBody turns
// that null into false, which keeps the row out of the part.
TutorialSteps::Body TutorialSteps::BodyOf(TutorialStepAction action)
{
    using Step = TutorialStepAction;
    // Actions are paired with bodies by name, so the order of the rows here is free and need not
    // follow the enum. None shares the body of StartTutorial, and the three pop-up steps share one
    // template that differs only in the event it waits for. A new action needs an entry here, or
    // TutorialSystem::StartTutorial leaves its rows out.
    static constexpr std::pair<Step, Body> BODIES[] = {
        {Step::None, &TutorialSteps::StartTutorial},
        {Step::StartTutorial, &TutorialSteps::StartTutorial},
        {Step::TakePrisoner, &TutorialSteps::TakePrisoner},
        {Step::MoveToCell, &TutorialSteps::MoveToCell},
        {Step::ServeCriminal, &TutorialSteps::ServeCriminal},
        {Step::TakePrisonerAgain, &TutorialSteps::TakePrisonerAgain},
        {Step::BuyCell, &TutorialSteps::BuyCell},
        {Step::WaitingPutPrisoners, &TutorialSteps::WaitingPutPrisoners},
        {Step::WaitingRewardCase, &TutorialSteps::WaitingRewardCase},
        {Step::TakeRewardCase, &TutorialSteps::TakeRewardCase},
        {Step::WaitingNextStep, &TutorialSteps::WaitingNextStep},
        {Step::MoveToUpgradePoint, &TutorialSteps::MoveToUpgradePoint},
        {Step::BuyCop, &TutorialSteps::BuyCop},
        {Step::ClosePlayerUpgrade, &TutorialSteps::ClosePlayerUpgrade},
        {Step::GoToBuyCashier, &TutorialSteps::GoToBuyCashier},
        {Step::BuyCashier, &TutorialSteps::BuyCashier},
        {Step::CloseCashier, &TutorialSteps::CloseCashier},
        {Step::ActivateUpgradePlayerPoint, &TutorialSteps::ActivateUpgradePlayerPoint},
        {Step::BuyPlayerUpgrade, &TutorialSteps::BuyPlayerUpgrade},
        {Step::CloseUpgradeWindow, &TutorialSteps::CloseUpgradeWindow},
        {Step::SpawnVipPrisonerDelay, &TutorialSteps::SpawnVipPrisonerDelay},
        {Step::MoveVipToCell, &TutorialSteps::MoveVipToCell},
        {Step::WaitingAggressive, &TutorialSteps::WaitingAggressive},
        {Step::LookAtAggressive, &TutorialSteps::LookAtAggressive},
        {Step::AppeasePrisoner, &TutorialSteps::AppeasePrisoner},
        {Step::BuyNextRoom, &TutorialSteps::BuyNextRoom},
        {Step::WaitForBuyRoom, &TutorialSteps::WaitForBuyRoom},
        {Step::GoToResourcePickPoint, &TutorialSteps::GoToResourcePickPoint},
        {Step::GoToPoliceCarPoint, &TutorialSteps::GoToPoliceCarPoint},
        {Step::WaitForCarPolicemanCome, &TutorialSteps::WaitForCarPolicemanCome},
        {Step::GoToCarPolicemanServePoint, &TutorialSteps::GoToCarPolicemanServePoint},
        {Step::GoToRoom2UpgradePoint, &TutorialSteps::GoToRoom2UpgradePoint},
        {Step::BuySecondCashier, &TutorialSteps::BuySecondCashier},
        {Step::DisableFadePanelsFromUpgradeIcons, &TutorialSteps::DisableFadePanelsFromUpgradeIcons},
        {Step::Finish, &TutorialSteps::Finish},
        {Step::ShowConvicted, &TutorialSteps::ShowConvicted},
        {Step::TakeConvicted, &TutorialSteps::TakeConvicted},
        {Step::MoveToJudge, &TutorialSteps::MoveToJudge},
        {Step::WaitDecision, &TutorialSteps::WaitDecision},
        {Step::MoveToGenerator, &TutorialSteps::MoveToGenerator},
        {Step::GiveItemToJudge, &TutorialSteps::GiveItemToJudge},
        {Step::Wait, &TutorialSteps::Wait},
        {Step::MoveToCashRegister, &TutorialSteps::MoveToCashRegister},
        {Step::FinishRoom3, &TutorialSteps::FinishRoom3},
        {Step::OpenSpeedPopUp, &TutorialSteps::AwaitPopUp<GameEvents::OpenedSpeedPopUp>},
        {Step::OpenMoneyPopUp, &TutorialSteps::AwaitPopUp<GameEvents::OpenedMoneyPopUp>},
        {Step::OpenPrisonerPopUp, &TutorialSteps::AwaitPopUp<GameEvents::OpenedPrisonerPlacement>},
    };

    // The first match wins, so a second entry for the same action would have no effect.
    for (const auto& [step, body] : BODIES)
    {
        if (step == action)
            return body;
    }
    return nullptr;
}

// Reads the state of the game rather than the tutorial's flags, so it also holds for something
// bought before the step was entered. With one policeman hired, MoveToUpgradePoint and BuyCop are
// both overtaken and the tutorial runs through the two without waiting.
bool TutorialSteps::IsOvertaken(TutorialStepAction action) const
{
    // A target without such a station counts as not bought, so the step still asks for it.
    const auto isBought = [this](TutorialTarget target) {
        const auto* station = _scene->StationAt<BasePointView>(target);
        return station && station->IsBought();
    };

    switch (action)
    {
    case TutorialStepAction::BuyCell:
        return isBought(TutorialTarget::MoveToSingleCell);
    // The step that leads to the window and the step that buys in it share one answer, since the
    // same purchase makes both needless. The cashier pairs below work alike.
    case TutorialStepAction::MoveToUpgradePoint:
    case TutorialStepAction::BuyCop:
        return IsHired(GameParamType::SecurityCount);
    case TutorialStepAction::GoToBuyCashier:
    case TutorialStepAction::BuyCashier:
        return IsHired(GameParamType::CashierRoom1);
    case TutorialStepAction::WaitForBuyRoom:
        return isBought(TutorialTarget::SecondRoom);
    case TutorialStepAction::GoToRoom2UpgradePoint:
    case TutorialStepAction::BuySecondCashier:
        return IsHired(GameParamType::CashierRoom2);
    // All other steps end only by what they wait for, even if the player is ahead of them.
    default:
        return false;
    }
}

bool TutorialSteps::IsHired(GameParamType staff) const
{
    // The parameter is read as a head count: 0 means nobody is hired, 1 or more means the step is
    // done.
    return _police->GetParamValue(staff) > 0;
}

// The look is searched for among the children of the object; if there is none, the camera stays
// where it is.
void TutorialSteps::LaunchLookUnder(const SceneObject& object)
{
    if (auto* look = object.GetComponentInChildren<CameraLook>())
        look->Launch();
}

} // namespace cellblock
