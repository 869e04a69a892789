#pragma once

#include "game/core/GameFlag.h"
#include "game/services/ads/RewardedAd.h"
#include "game/stations/base/BasePointView.h"

namespace cellblock
{

class AIUnit;
class BaseButton;
class CameraLook;
class GameFlags;
class GameResources;
class IHaptics;
class Image;
class InteractiveView;
class PlayerView;
class UnitFactory;
class WindowsSystem;

/// The spot where a VIP prisoner waits now and then. The first is free, the others cost an advertisement.
class VIPPrisonerSpawnPoint final : public BasePointView
{
public:
    AIUnit* WaitingUnit() const { return _currentUnit; }
    InteractiveView& Zone() const { return *_interactiveView; }

    void SpawnForTutorial();
    void Despawn();
    void LaunchCameraLook();

    void SetConfig(const BasePointConfig* config) override;
    void Describe(Fields& fields) override;
    void OnDestruct() override;

private:
    void OnFlagChange(GameFlag flag, bool value);
    bool TrySpawn();
    void OnCompletedEvent();
    void Offer();
    void ShowAd();

    /// Gives the VIP away unless the flag says that the free one has been had.
    bool TryBoostFree(GameFlag used);
    void TakePrisoner();
    void Clear();

    InteractiveView* _interactiveView = nullptr;
    SceneObject* _spawnPoint = nullptr;
    SceneObject* _canvas = nullptr;
    BaseButton* _adButton = nullptr;
    Image* _buttonIcon = nullptr;
    SceneObject* _visual = nullptr;
    SceneObject* _adMark = nullptr;
    CameraLook* _cameraLook = nullptr;

    Inject<UnitFactory> _units{this};
    RewardedAd _ad{this};
    Inject<PlayerView> _player{this};
    Inject<GameResources> _gameResources{this};
    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windows{this};
    Inject<IHaptics> _haptics{this};
    GameProgress* _spawnProgress = nullptr;
    AIUnit* _currentUnit = nullptr;
};

} // namespace cellblock
