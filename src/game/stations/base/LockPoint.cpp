#include "game/stations/base/LockPoint.h"

#include "engine/scene/SceneObject.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/player/PlayerView.h"

#include <utility>

namespace cellblock
{

namespace
{

/// High enough that the panel passes over the head of an officer who stands at the far edge of the lock.
constexpr float PANEL_HEIGHT = 1.1f;

} // namespace

void LockPoint::OnStart()
{
    OnPlayerEnter.Add(this, &LockPoint::OpenPanel);
    OnPlayerExit.Add(this, &LockPoint::ClosePanel);

    // A lock that opens under the player's feet reports no exit.
    OnInteractiveDisable.Add(this, [this] {
        if (_closePanelAction)
            ClosePanel();
    });
}

void LockPoint::OpenPanel()
{
    _playerView->SetIsPlayerEnterFlag(true);
    _closePanelAction = _uiFactory->OpenKeepPlayingPanel(Object().Position() + UP * PANEL_HEIGHT, _needLevel);
}

void LockPoint::ClosePanel()
{
    _playerView->SetIsPlayerEnterFlag(false);
    std::exchange(_closePanelAction, {})();
}

} // namespace cellblock
