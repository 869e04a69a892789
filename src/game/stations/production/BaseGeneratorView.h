#pragma once

#include "engine/base/Math.h"
#include "game/stations/base/BasePointView.h"

namespace cellblock
{

class CameraLook;
class CollectableItemsFactory;
class IStorage;
class InteractiveView;
class LevelSystem;
class PlayerView;
class PointStorageView;
class ProgressBarView;
class UIFactory;

/// Produces one resource up to a stock, from which the player and the staff take one item at a time.
class BaseGeneratorView final : public BasePointView
{
public:
    /// Raised for each item made.
    Event<> SpawnItem;

    GameParamType SpawnItemType() const { return _spawnItemType; }
    InteractiveView& CollectZone() const { return *_collectView; }
    int Stock() const { return _stock; }

    /// Hands one item to a member of staff; false if there is none.
    bool TryTakeItem(IStorage& storage);

    /// Hands one item to the player, if he stands in the zone.
    void MoveItems();
    void LaunchCameraLook();

    void SetConfig(const BasePointConfig* config) override;
    void Play() override;
    void Describe(Fields& fields) override;
    void OnDestruct() override;

private:
    void TrySpawnItem();
    void OnPlayerEnter();
    void OnPlayerExit();
    void OnTake();
    void MoveItemToPlayer();
    void RestartOrStopTaking();

    PointStorageView* _spawnStorage = nullptr;
    InteractiveView* _collectView = nullptr;
    GameParamType _spawnItemType = GameParamType::None;
    Vec3 _pbOffset;
    CameraLook* _cameraLook = nullptr;

    Inject<CollectableItemsFactory> _items{this};
    Inject<LevelSystem> _levels{this};
    Inject<PlayerView> _player{this};
    Inject<UIFactory> _uiFactory{this};
    GameProgress* _spawnItemDelay = nullptr;
    GameProgress* _progressTake = nullptr;
    ProgressBarView* _progressBar = nullptr;
    int _stock = 0;
    int _takenByPlayer = 0;
    bool _playerEnter = false;
};

} // namespace cellblock
