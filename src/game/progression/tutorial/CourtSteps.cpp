/*
 * Holds the tutorial steps around the convicted, the judge and the cash register of the third
 * room. Each step sets up pointers, hints and scene objects, then returns either the event that
 * ends it or GO_ON to move on at once. ShowConvicted switches off the court generators and the
 * room's objects; MoveToGenerator and FinishRoom3 switch them on again, so leaving out either
 * would keep them hidden.
 */
#include "game/progression/tutorial/TutorialSteps.h"

#include "game/core/GameFlags.h"
#include "game/progression/GameCamera.h"
#include "game/progression/tutorial/TutorialGuide.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/items/PointStorageView.h"
#include "game/units/player/PlayerInputSystem.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

namespace cellblock
{

namespace
{

constexpr float ENTRY_LOOK_TIME = 1.5f;

} // namespace

TutorialNextStep TutorialSteps::ShowConvicted(Row)
{
    EnableCourtGenerators(false);
    _flags->Set(GameFlag::Room3Tutorial);
    _flags->Set(GameFlag::TutorialSaveStep18);
    // The tutorial counts as unfinished while this part runs; FinishRoom3 sets the flag again.
    _flags->RemoveFlag(GameFlag::TutorialFinished);
    _scene->Enable(SceneSwitch::Room3Objects, false);
    HidePointers();
    _input->InputOn();

    const CustomTutorialTarget* entry = _scene->Expect(TutorialTarget::Entry2);
    // Without the marker the camera move is never scheduled, so the step goes on instead of
    // waiting for ConvictedShowed.
    if (!entry)
        return GO_ON;

    // The marker is captured as a plain pointer and used after the pause, so it has to stay alive
    // until then.
    _guide->Later(PAUSE, [this, entry] { _camera->TutorialMoveTo(entry->Object(), ENTRY_LOOK_TIME); });
    return EndsOn(GameEvents::ConvictedShowed);
}

TutorialNextStep TutorialSteps::TakeConvicted(Row row)
{
    HidePointers();
    _guide->LeadTo(_scene->Expect(TutorialTarget::ConvictedSeat));
    _guide->Hint(row.StepActionParam2);
    return EndsOn(GameEvents::TakeConvicted);
}

TutorialNextStep TutorialSteps::MoveToJudge(Row row)
{
    SendTo(TutorialTarget::JudgeTable, row);
    return EndsOn(GameEvents::CameToJudge);
}

TutorialNextStep TutorialSteps::WaitDecision(Row)
{
    _guide->HideAll();
    return EndsOn(GameEvents::GotDecision);
}

TutorialNextStep TutorialSteps::MoveToGenerator(Row row)
{
    EnableCourtGenerators(true);
    const auto* judge = _scene->StationAt<JudgePoint>(TutorialTarget::Judge);
    // Only a judge whose storage takes Res5 sends the player to Generator2; any other item, or no
    // judge at all, leads to Generator1.
    const bool wantsEvidence = judge && judge->ItemStorage().ParamType() == GameParamType::Res5;
    SendTo(wantsEvidence ? TutorialTarget::Generator2 : TutorialTarget::Generator1, row);
    return EndsOn(GameEvents::GotJudgeItem);
}

TutorialNextStep TutorialSteps::GiveItemToJudge(Row row)
{
    SendTo(TutorialTarget::Judge, row);
    return EndsOn(GameEvents::Wait);
}

TutorialNextStep TutorialSteps::Wait(Row)
{
    _guide->HideAll();
    return EndsOn(GameEvents::GivesJudgeItem);
}

TutorialNextStep TutorialSteps::MoveToCashRegister(Row row)
{
    SendTo(TutorialTarget::CashRegisterRoom3, row);
    return EndsOn(GameEvents::ServedRoom3);
}

TutorialNextStep TutorialSteps::FinishRoom3(Row)
{
    if (UpgradePoliceWindow* window = _guide->UpgradeWindow())
        window->ShowCashier(true, 3);
    _scene->Enable(SceneSwitch::Room3Objects, true);
    _scene->Enable(SceneSwitch::BlockPlayer, false);
    _guide->ClearArrows();
    // Both flags are set before FinishTutorial, so whatever it calls already sees the room's part
    // as done.
    _flags->Set(GameFlag::Room3TutorialFinished);
    _flags->Set(GameFlag::TutorialFinished);
    _tutorial->FinishTutorial();
    return GO_ON;
}

void TutorialSteps::SendTo(TutorialTarget target, Row row)
{
    // What the step before showed is cleared first; done last, this would hide the new pointer and
    // hint as well.
    _guide->HideAll();
    _guide->PointAt(_scene->Expect(target));
    _guide->Hint(row.StepActionParam2);
}

void TutorialSteps::EnableCourtGenerators(bool isShown)
{
    SetActive(_scene->Expect(TutorialTarget::Generator1), isShown);
    SetActive(_scene->Expect(TutorialTarget::Generator2), isShown);
}

} // namespace cellblock
