#pragma once

#include "game/stations/base/BasePointView.h"
#include "game/ui_framework/IAnimationEventsListener.h"

namespace cellblock
{

class CollectableItem;
class CollectableItemsFactory;
class InteractiveView;
class PointStorageView;

/// A machine that turns the resource dropped on its input into another at its output.
class ConveyorPointView final : public BasePointView, public IAnimationEventsListener
{
public:
    /// Where the player drops what is made into something else, and where he takes that.
    InteractiveView& InputZone() const { return *_inputPoint; }
    InteractiveView& OutputZone() const { return *_outputPoint; }
    GameParamType InputType() const;
    GameParamType OutputType() const;

    void ExecuteEvent(AnimationEventType event) override;
    void SetConfig(const BasePointConfig* config) override;
    void Describe(Fields& fields) override;
    void OnAnimationEvent(std::string_view name) override;

private:
    void OnInputEnter();
    void OnOutputEnter();
    void PlayProduction();
    void ReleaseProduct();
    void OnProductOut(CollectableItem& item, bool despawn);

    InteractiveView* _inputPoint = nullptr;
    InteractiveView* _outputPoint = nullptr;
    PointStorageView* _inputStorage = nullptr;
    PointStorageView* _outputStorage = nullptr;
    SceneObject* _outputSpawnPoint = nullptr;
    SceneObject* _outputTransitPoint = nullptr;

    /// On the conveyor's own object, so that the clip's events reach it.
    Animation* _conveyorAnimation = nullptr;

    Inject<CollectableItemsFactory> _items{this};
    GameProgress* _cycle = nullptr;
    CollectableItem* _currentItem = nullptr;
    bool _isWorking = false;
};

} // namespace cellblock
