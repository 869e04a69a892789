/*
 * Plays a seat's animation, if it has one, each time the base class has shown the seat and marked
 * it free.
 */
#include "game/stations/court/ConvictedSeatView.h"

#include "engine/animation/Animation.h"
#include "engine/scene/References.h"

namespace cellblock
{

void ConvictedSeatView::Show()
{
    SeatView::Show();
    if (_animation)
        _animation->Play();
}

void ConvictedSeatView::Describe(Fields& fields)
{
    SeatView::Describe(fields);
    fields.Optional("_animation", _animation);
}

} // namespace cellblock
