/*
 * Holds whether a seat is free; Init and Show write the flag silently, while SetFree reports a
 * change from taken to free.
 */
#include "game/stations/cells/SeatView.h"

#include "engine/scene/References.h"

#include <utility>

namespace cellblock
{

void SeatView::Init()
{
    IsFree = false;
    Object().SetActive(false);
}

void SeatView::Show()
{
    IsFree = true;
    Object().SetActive(true);
}

void SeatView::SetFree(bool isFree)
{
    // The new state is stored before the event, so a listener that searches for a free seat can
    // find this one.
    if (!std::exchange(IsFree, isFree) && isFree)
        OnFree.Raise();
}

void SeatView::Describe(Fields& fields)
{
    fields.Required("_pos", _pos);
}

} // namespace cellblock
