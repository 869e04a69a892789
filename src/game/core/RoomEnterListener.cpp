/*
 * Raises the room's id whenever a collider on the player layer enters the trigger, and ignores
 * colliders on other layers.
 */
#include "game/core/RoomEnterListener.h"

#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "game/core/GameLayers.h"

namespace cellblock
{

void RoomEnterListener::Describe(Fields& fields)
{
    fields.Required("_roomId", _roomId);
}

void RoomEnterListener::OnTriggerEnter(Collider& other)
{
    if (other.Object().Layer == GameLayers::PLAYER_LAYER)
        RoomChangeEvent.Raise(_roomId);
}

} // namespace cellblock
