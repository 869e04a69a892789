/*
 * Sends the game camera to a point, the object's own unless another is set, with a fixed hold or
 * with a delay that also serves as the hold.
 */
#include "game/progression/CameraLook.h"

#include "engine/scene/References.h"
#include "game/progression/GameCamera.h"

namespace cellblock
{

namespace
{

constexpr float HOLD_TIME = 1.5f;

} // namespace

void CameraLook::Describe(Fields& fields)
{
    fields.Optional("_target", _target);
    if (!_target)
        _target = &Object();
}

void CameraLook::Launch()
{
    _gameCamera->TutorialMoveTo(*_target, HOLD_TIME);
}

void CameraLook::MoveWithDelay(float delay)
{
    _gameCamera->TutorialMoveTo(*_target, delay, true, true);
}

} // namespace cellblock
