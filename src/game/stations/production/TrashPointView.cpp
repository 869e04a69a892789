/*
 * Empties the player's hands when he enters the bin's zone, and runs a one-time hint that points
 * him to a bin. MoveCameraToTrash starts the hint and TrashTutorComplete ends it; between the two,
 * the state lives in a pair of game flags, so any bin can tell whether the hint is open.
 */
#include "game/stations/production/TrashPointView.h"

#include "engine/scene/References.h"
#include "game/core/GameFlags.h"
#include "game/core/SceneData.h"
#include "game/progression/GameCamera.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/ui_framework/MaxText.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/units/player/PlayerView.h"

namespace cellblock
{

namespace
{

constexpr Vec3 ARROW_OFFSET{0, 0.5f, 0};
constexpr float CAMERA_HOLD = 0.5f;

} // namespace

void TrashPointView::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_inputPoint", _inputPoint);
    fields.Required("_cameraLookPoint", _cameraLookPoint);
    fields.Optional("_canvas", _canvas);
}

void TrashPointView::SetConfig(const BasePointConfig*)
{
    // The bin is its own storage: items moved to it go under its own object. The config is not
    // read.
    Transform = ItemsContainer = &Object();
    StorageType = ItemStorageType::Center;
    SetActive(_inputPoint, true);
    _inputPoint->OnPlayerEnter.Add(this, &TrashPointView::OnPlayerEnter);
}

void TrashPointView::OnPlayerEnter()
{
    // Walks over a copy of the player's list, because moving an item to the bin may change the
    // list during the loop.
    for (CollectableItem* item : CollectableItemsFactory::Items(_items->GetParentItems(*_player)))
        _items->MoveItem(ItemBehaviorType::LocalMove, *item, *this, true);
    _maxText->Hide();

    // Any bin will do, but the hint hangs over the one that was shown.
    if (_flags->Has(GameFlag::TrashTutorStarted) && !_flags->Has(GameFlag::TrashTutorComplete))
        _points->GetFirstPointByType<TrashPointView>(Type())->TrashTutorComplete();
}

void TrashPointView::MoveCameraToTrash()
{
    SetActive(_canvas, true);
    _flags->Set(GameFlag::TrashTutorStarted, true);
    _playerArrow->Show(Object(), {});
    _targetArrow->Show(Object(), ARROW_OFFSET);
    _gameCamera->TutorialMoveTo(*_cameraLookPoint, CAMERA_HOLD, false, false);
}

void TrashPointView::TrashTutorComplete()
{
    // Once this flag is set, the check in OnPlayerEnter fails and later visits only drop items.
    _flags->Set(GameFlag::TrashTutorComplete, true);
    SetActive(_canvas, false);
    _targetArrow->Hide(true);
    _playerArrow->Hide(true);
    _sceneData->Arrow()->Hide();
}

} // namespace cellblock
