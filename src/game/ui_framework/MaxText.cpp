/*
 * Each tick shows or hides the marker by the player's two capacity flags and places it 0.6 above
 * his position.
 */
#include "game/ui_framework/MaxText.h"

#include "engine/scene/SceneObject.h"
#include "game/ui_framework/IPlayerStatus.h"

namespace cellblock
{

namespace
{

constexpr float HEIGHT = 0.6f;

} // namespace

void MaxText::Hide()
{
    Object().SetActive(false);
}

void MaxText::Tick(float)
{
    Object().SetActive(_player->CriminalIsFull() || _player->ItemIsFull());
    Object().SetPosition(_player->PlayerPosition() + UP * HEIGHT);
}

} // namespace cellblock
