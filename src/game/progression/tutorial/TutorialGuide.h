#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/container/Injectable.h"

#include <string_view>
#include <vector>

namespace cellblock
{

class BaseButton;
class CustomTutorialTarget;
class InvokeSystem;
class PlayerArrow;
class SceneData;
class SceneObject;
class TargetArrow;
class UpgradeItemUI;
class UpgradePoliceWindow;
class WindowsSystem;

/// All that the tutorial shows the way with: the two arrows, the hint, the finger, and the fades of the upgrade window.
class TutorialGuide final : public Injectable
{
public:
    using Injectable::Injectable;

    void Init();

    /// Both arrows, with the marker's offset. Without a marker nothing happens.
    void PointAt(const CustomTutorialTarget* marker);

    /// The offset is for the arrow over the target only.
    void LeadTo(const SceneObject& target, Vec3 offset);
    void LeadTo(const CustomTutorialTarget* marker);

    TargetArrow& OverTarget() const { return *_targetArrow; }
    PlayerArrow& AtFeet() const { return *_playerArrow; }
    void HideArrows();

    /// Hides the arrows and makes them forget their targets.
    void ClearArrows();

    void Hint(std::string_view text);
    void CloseHint();
    void ShowFinger(const BaseButton& button);
    void HideFinger();

    /// Hides the arrows, the hint and the finger.
    void HideAll();

    /// Null if none is registered.
    UpgradePoliceWindow* UpgradeWindow() const;
    void CloseUpgradeWindow();

    /// Leaves of a page only the first row's price to tap: its advertisement is off, and the other rows are dimmed.
    void SingleOutFirstRow(const std::vector<UpgradeItemUI*>& rows);

    /// Takes every fade off the upgrade window, and gives the advertisements back.
    void ClearFades();

    /// Calls after some seconds of game time, unless the step that asked has ended by then.
    void Later(float seconds, Action action);
    void OnStepEnded() { ++_stepNumber; }

private:
    Inject<TargetArrow> _targetArrow{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<SceneData> _sceneData{this};
    Inject<WindowsSystem> _windows{this};
    Inject<InvokeSystem> _invoke{this};

    std::vector<UpgradeItemUI*> _touchedRows;
    int _stepNumber = 0;
};

} // namespace cellblock
