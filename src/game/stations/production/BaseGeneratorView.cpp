/*
 * Spawns items into a stock on a timer and hands them to the player one at a time while he stands
 * in the collect area. SetConfig creates both timers and subscribes the handlers; entering starts
 * the take timer, and OnTake moves an item and decides whether another round follows. _stock is a
 * count kept beside the storage's real content, so code that spawns or takes items here has to
 * update it too.
 */
#include "game/stations/production/BaseGeneratorView.h"

#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/Numbers.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/CameraLook.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/ui_framework/ProgressBarView.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/player/PlayerView.h"

namespace cellblock
{

namespace
{

/// The tutorial sends the player on once he has taken this many.
constexpr int TUTORIAL_TAKES = 3;

} // namespace

void BaseGeneratorView::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_spawnStorage", _spawnStorage);
    fields.Required("_collectView", _collectView);
    fields.Required("_spawnItemType", _spawnItemType);
    fields.Optional("_pbOffset", _pbOffset);
    fields.Optional("_cameraLook", _cameraLook);
}

void BaseGeneratorView::SetConfig(const BasePointConfig* config)
{
    // Without a row for the current level no timer is created, which is why Play checks
    // _spawnItemDelay.
    const PointLevelConfig* row = FindRow(config, _gameSystem->Level());
    if (!row)
        return;

    BasePointView::SetConfig(config);
    CreateParams(*row);
    _levels->OnPlayLevel.Add(this, &BaseGeneratorView::TrySpawnItem);
    _spawnItemDelay = &CreateTimer(GameParamType::Timer, GetParamValue(GameParamType::Timer), true,
                                   {this, &BaseGeneratorView::TrySpawnItem});
    _progressTake = &CreateTimer(GameParamType::TakePrisonerTimer, _balance->CollectItemDelay, false,
                                 {this, &BaseGeneratorView::OnTake});
    _collectView->OnPlayerEnter.Add(this, &BaseGeneratorView::OnPlayerEnter);
    _collectView->OnPlayerExit.Add(this, &BaseGeneratorView::OnPlayerExit);
}

void BaseGeneratorView::Play()
{
    if (_spawnItemDelay)
        _invokes->StartInvoke({this, [this] { _spawnItemDelay->Play(); }}, _balance->SpawnResourceDelay);
}

void BaseGeneratorView::OnDestruct()
{
    _levels->OnPlayLevel.RemoveAll(this);
    _progressBar = nullptr;
    _stock = 0;
    BasePointView::OnDestruct();
}

void BaseGeneratorView::LaunchCameraLook()
{
    if (_cameraLook)
        _cameraLook->Launch();
}

void BaseGeneratorView::TrySpawnItem()
{
    // With the player there, a new item comes only once the stock is empty; otherwise it fills up
    // to Capacity, so at 4 of 4 nothing is spawned.
    if ((_playerEnter && _stock > 0) || static_cast<float>(_stock) >= GetParamValue(GameParamType::Capacity))
        return;

    CollectableItem& item = _items->SpawnItem(*_spawnStorage, _spawnItemType);
    item.PlaceAt(_items->GetPosition(item, *_spawnStorage, ItemStorageType::None));
    ++_stock;
    SpawnItem.Raise();
}

bool BaseGeneratorView::TryTakeItem(IStorage& storage)
{
    const CollectableItemsFactory::Items& stock = _items->GetItemFromParent(*_spawnStorage, _spawnItemType);
    if (stock.empty())
        return false;

    // The list belongs to the factory and is shared, so it must not be read again after this call,
    // whose handlers may query.
    _items->MoveItem(ItemBehaviorType::MoveJump, *stock.back(), storage);
    --_stock;
    return true;
}

void BaseGeneratorView::OnPlayerEnter()
{
    // A full player is not counted as entered, so spawning goes on and no bar appears.
    if (_player->ItemIsFull())
        return;

    _playerEnter = true;
    const Vec3 position = Object().Position() + _pbOffset;
    if (!_progressBar)
        _progressBar = &_uiFactory->SpawnProgressBar(position, *_progressTake, true);
    _progressBar->ChangeProgress(*_progressTake, true);
    _progressBar->UpdatePosition(position);
    SetActive(_progressBar, true);
    _progressTake->Play();
}

void BaseGeneratorView::OnPlayerExit()
{
    _playerEnter = false;
    RestartOrStopTaking();
}

void BaseGeneratorView::OnTake()
{
    if (!_playerEnter)
        return;
    PlayAnimation();
    MoveItemToPlayer();
    RestartOrStopTaking();
}

void BaseGeneratorView::MoveItems()
{
    if (_playerEnter)
        MoveItemToPlayer();
}

void BaseGeneratorView::MoveItemToPlayer()
{
    // Taking is tried only when the count differs from the limit, which is cut to whole items: a
    // capacity of 3.7 gives 3.
    if (_items->GetItemCountFromPlayer(_spawnItemType) == TruncateToInt(_player->Capacity()) || !TryTakeItem(*_player))
        return;

    // Equality makes this event fire on the third take alone, while the one below comes with each
    // take.
    if (++_takenByPlayer == TUTORIAL_TAKES)
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TakeResources);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GotJudgeItem);
}

void BaseGeneratorView::RestartOrStopTaking()
{
    // Resets in both cases: the timer then runs the next round from the start, or waits paused
    // with its bar hidden.
    _progressTake->Reset();
    if (_playerEnter && !_player->ItemIsFull())
        return;
    _progressTake->Pause();
    SetActive(_progressBar, false);
}

} // namespace cellblock
