/*
 * Gives the tutorial steps one place to steer the arrows, the hint, the finger and the upgrade
 * window. The calls pass straight on to those objects, and windows that are not registered are
 * skipped. Two things are remembered here: the rows that were dimmed, so that ClearFades can undo
 * them, and a step number that makes delayed calls lapse when their step ends.
 */
#include "game/progression/tutorial/TutorialGuide.h"

#include "engine/scene/SceneObject.h"
#include "game/core/InvokeSystem.h"
#include "game/core/SceneData.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/CustomTutorialTarget.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/TutorialWindow.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

#include <utility>

namespace cellblock
{

void TutorialGuide::Init()
{
    _sceneData->Arrow()->Init();
    _playerArrow->Init();
    HideArrows();
}

void TutorialGuide::PointAt(const CustomTutorialTarget* marker)
{
    if (!marker)
        return;

    _targetArrow->Show(marker->Object(), marker->Offset());
    _playerArrow->Show(marker->Object(), marker->Offset());
}

void TutorialGuide::LeadTo(const SceneObject& target, Vec3 offset)
{
    _targetArrow->Show(target, offset);
    // The arrow of the player gets no offset here, while PointAt gives it the marker's.
    _playerArrow->Show(target);
}

void TutorialGuide::LeadTo(const CustomTutorialTarget* marker)
{
    if (marker)
        LeadTo(marker->Object(), marker->Offset());
}

void TutorialGuide::HideArrows()
{
    _targetArrow->Hide();
    _playerArrow->Hide();
}

void TutorialGuide::ClearArrows()
{
    HideArrows();
    _targetArrow->Clear();
    _playerArrow->Clear();
}

void TutorialGuide::Hint(std::string_view text)
{
    if (auto* window = _windows->GetWindow<TutorialWindow>())
        window->Open(text);
}

void TutorialGuide::CloseHint()
{
    if (auto* window = _windows->GetWindow<TutorialWindow>())
        window->Close();
}

void TutorialGuide::ShowFinger(const BaseButton& button)
{
    _sceneData->Arrow()->Show(button.UiRect());
}

void TutorialGuide::HideFinger()
{
    _sceneData->Arrow()->Hide();
}

void TutorialGuide::HideAll()
{
    HideArrows();
    HideFinger();
    CloseHint();
}

UpgradePoliceWindow* TutorialGuide::UpgradeWindow() const
{
    return _windows->GetWindow<UpgradePoliceWindow>();
}

void TutorialGuide::CloseUpgradeWindow()
{
    if (UpgradePoliceWindow* window = UpgradeWindow(); window && !window->IsClosed())
        window->Close();
}

void TutorialGuide::SingleOutFirstRow(const std::vector<UpgradeItemUI*>& rows)
{
    for (UpgradeItemUI* row : rows)
    {
        // The list cannot be empty inside the loop, so front() is valid.
        if (row == rows.front())
            row->SetInteractableButton(false);
        else
            row->EnableFade(true);
        // Kept as plain pointers until ClearFades, so the rows have to live until then.
        _touchedRows.push_back(row);
    }
}

void TutorialGuide::ClearFades()
{
    if (UpgradePoliceWindow* window = UpgradeWindow())
        window->EnableFadePanel(false);
    // The list is emptied as it is taken, so a second call finds no rows. Each row gets both
    // settings back, whichever of them was changed.
    for (UpgradeItemUI* row : std::exchange(_touchedRows, {}))
    {
        row->SetInteractableButton(true);
        row->EnableFade(false);
    }
}

void TutorialGuide::Later(float seconds, Action action)
{
    // The call is not cancelled when the step ends; it just finds another number. Asked for during
    // step number 4, it holds 4, and after OnStepEnded has counted to 5 the action is dropped. An
    // action that calls Later again is bound to the step still running.
    _invoke->StartInvoke({this,
                          [this, step = _stepNumber, action = std::move(action)] {
                              if (step == _stepNumber)
                                  action();
                          }},
                         seconds);
}

} // namespace cellblock
