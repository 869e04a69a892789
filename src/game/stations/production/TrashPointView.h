#pragma once

#include "game/stations/base/BasePointView.h"
#include "game/stations/items/IStorage.h"

namespace cellblock
{

class CollectableItemsFactory;
class GameFlags;
class InteractiveView;
class MaxText;
class PlayerArrow;
class PlayerView;
class PointsFactory;
class SceneData;
class TargetArrow;

/// The bin, which takes everything the player carries, and the hint that shows it to him once.
class TrashPointView final : public BasePointView, public IStorage
{
public:
    void MoveCameraToTrash();
    void TrashTutorComplete();

    /// Where the officer stands to empty his hands.
    InteractiveView& InputZone() const { return *_inputPoint; }

    void SetConfig(const BasePointConfig* config) override;
    void Describe(Fields& fields) override;

private:
    void OnPlayerEnter();

    InteractiveView* _inputPoint = nullptr;
    SceneObject* _cameraLookPoint = nullptr;
    SceneObject* _canvas = nullptr;

    Inject<CollectableItemsFactory> _items{this};
    Inject<PlayerView> _player{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<GameFlags> _flags{this};
    Inject<SceneData> _sceneData{this};
    Inject<PointsFactory> _points{this};
    Inject<MaxText> _maxText{this};
};

} // namespace cellblock
