#pragma once

#include "engine/base/Event.h"
#include "game/core/BaseView.h"

namespace cellblock
{

/// A trigger over a room that reports the player coming in.
class RoomEnterListener final : public BaseView
{
public:
    Event<int> RoomChangeEvent;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    int _roomId = 0;
};

} // namespace cellblock
