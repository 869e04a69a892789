/*
 * Turns items dropped on the input into products at the output, one at a time. The player's
 * arrival starts PlayProduction after a delay; it sends one input item to the machine and plays
 * the conveyor clip once the item gets there. The clip's events then drive the rest: the start
 * event removes the input item, the complete event spawns the product. When the product has passed
 * the transit point, the cycle timer starts, and its end calls PlayProduction again, so the
 * machine runs on until no resting input is left.
 */
#include "game/stations/production/ConveyorPointView.h"

#include "engine/animation/Animation.h"
#include "engine/scene/References.h"
#include "game/core/InvokeSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"

#include <utility>

namespace cellblock
{

namespace
{

constexpr float START_DELAY = 1;
constexpr float STEP_DELAY = 0.1f;

} // namespace

GameParamType ConveyorPointView::InputType() const
{
    return _inputStorage->ParamType();
}

GameParamType ConveyorPointView::OutputType() const
{
    return _outputStorage->ParamType();
}

void ConveyorPointView::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_inputPoint", _inputPoint);
    fields.Required("_outputPoint", _outputPoint);
    fields.Required("_inputStorage", _inputStorage);
    fields.Required("_outputStorage", _outputStorage);
    fields.Required("_outputSpawnPoint", _outputSpawnPoint);
    fields.Required("_outputTransitPoint", _outputTransitPoint);
    fields.Required("_conveyorAnimation", _conveyorAnimation);
}

void ConveyorPointView::SetConfig(const BasePointConfig* config)
{
    // Without a config the pause between two products is 1 second.
    const float cycleTime = config ? config->GetParam(0, GameParamType::Timer).BaseValue : 1;
    _cycle = &CreateTimer(GameParamType::Timer, cycleTime, false, {this, &ConveyorPointView::PlayProduction});
    _inputPoint->Show();
    _outputPoint->Show();
    _inputPoint->OnPlayerEnter.Add(this, &ConveyorPointView::OnInputEnter);
    _outputPoint->OnPlayerEnter.Add(this, &ConveyorPointView::OnOutputEnter);
    BasePointView::SetConfig(config);
}

void ConveyorPointView::OnInputEnter()
{
    _items->LateMoveItemsFromPlayer(*_inputStorage, _inputStorage->ParamType(), 0, false);
    _invokes->StartInvoke({this, &ConveyorPointView::PlayProduction}, START_DELAY);
}

void ConveyorPointView::OnOutputEnter()
{
    _items->LateMoveItemsToPlayerFromPoint(*_outputStorage, _outputStorage->ParamType(), 0);
}

void ConveyorPointView::PlayProduction()
{
    // One item at a time: a second would be taken in and never come out.
    if (_cycle->IsActive() || _isWorking)
        return;
    // Searches from the end for an item that has come to rest. With three items of which the last
    // is still flying in, the second is taken. If none rests, _isWorking stays false, so a later
    // call can try again.
    const CollectableItemsFactory::Items& input = _items->GetItemFromParent(*_inputStorage, _inputStorage->ParamType());
    const auto last = std::ranges::find(input.rbegin(), input.rend(), false, &CollectableItem::IsMoving);
    if (last == input.rend())
        return;

    _isWorking = true;
    _currentItem = *last;
    _currentItem->PlayBehavior(ItemBehaviorType::Move, _outputSpawnPoint->Position(), STEP_DELAY);
    _currentItem->OnMoved.Add(this, [this](CollectableItem&, bool) { _conveyorAnimation->Play(); });
}

void ConveyorPointView::OnAnimationEvent(std::string_view name)
{
    // A clip event with an unknown name becomes None, which ExecuteEvent ignores.
    ExecuteEvent(EnumFromName<AnimationEventType>(name).value_or(AnimationEventType::None));
}

void ConveyorPointView::ExecuteEvent(AnimationEventType event)
{
    // The exchange clears _currentItem as the item is removed, so a repeated start event finds
    // null and removes nothing.
    if (event == AnimationEventType::ConveyorCycleStart && _currentItem)
        _items->RemoveItem(*std::exchange(_currentItem, nullptr));
    else if (event == AnimationEventType::ConveyorCycleComplete)
        ReleaseProduct();
}

void ConveyorPointView::ReleaseProduct()
{
    CollectableItem& product =
        _items->SpawnItem(*_outputStorage, _outputStorage->ParamType(), _outputSpawnPoint->Position());
    product.PlayBehavior(ItemBehaviorType::Move, _outputTransitPoint->Position(), STEP_DELAY);
    product.OnMoved.Add(this, &ConveyorPointView::OnProductOut);
}

void ConveyorPointView::OnProductOut(CollectableItem& item, bool)
{
    // Unsubscribed before the second move, whose end would otherwise bring the product back here.
    item.OnMoved.RemoveAll(this);
    item.PlayBehavior(ItemBehaviorType::LocalMove, _items->GetPosition(item, *_outputStorage, ItemStorageType::None),
                      STEP_DELAY);
    _isWorking = false;
    _cycle->Play();
}

} // namespace cellblock
