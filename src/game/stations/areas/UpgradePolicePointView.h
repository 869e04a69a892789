#pragma once

#include "engine/base/Math.h"
#include "game/core/UnitType.h"
#include "game/stations/base/BasePointView.h"

namespace cellblock
{

class CameraLook;
class IHaptics;
class InteractiveView;
class PlayerArrow;
class ProgressBarView;
class TargetArrow;
class UIFactory;
class UnitFactory;
class WindowsSystem;

/// A room's hiring point: standing on it for a moment opens that room's upgrade window.
class UpgradePolicePointView final : public BasePointView
{
public:
    /// The room whose upgrades it shows; 0 for the player's own.
    int WindowRoomId() const { return _roomId; }
    void LaunchCameraLook();

    void SetConfig(const BasePointConfig* config) override;
    void Describe(Fields& fields) override;

private:
    void OnPlayerEnter();
    void OnPlayerExit();
    void ShowProgressBar();
    void HideProgressBar();
    void OnOpenWindow();
    void BuyPoliceMan();

    InteractiveView* _interactiveView = nullptr;
    UnitType _aiPolicemanShow = UnitType::AIPolicemanSecurity;
    int _roomId = 0;
    Vec3 _pbOffset;
    Vec3 _barScale{1};
    float _borderSize = 0.8f;
    CameraLook* _cameraLook = nullptr;

    Inject<WindowsSystem> _windows{this};
    Inject<UnitFactory> _units{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<IHaptics> _haptics{this};
    GameProgress* _progressOpen = nullptr;
    ProgressBarView* _progressBar = nullptr;
};

} // namespace cellblock
