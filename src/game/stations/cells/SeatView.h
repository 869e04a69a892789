#pragma once

#include "engine/base/Event.h"
#include "game/core/BaseView.h"

#include <vector>

namespace cellblock
{

/// What the seats of prisoners, convicts and visitors share: a place to sit that is free or taken.
class SeatView : public BaseView
{
public:
    /// Raised when the seat changes from taken to free.
    Event<> OnFree;
    bool IsFree = false;

    SceneObject& Pos() const { return *_pos; }

    /// Hides the seat and marks it taken.
    void Init() override;

    /// Shows the seat and marks it free.
    virtual void Show();
    void SetFree(bool isFree);

    void Describe(Fields& fields) override;

private:
    SceneObject* _pos = nullptr;
};

/// The first seat that is free, or with `isFree` false the first that is taken; null if there is none.
template <class Seat>
Seat* FindSeat(const std::vector<Seat*>& seats, bool isFree = true)
{
    for (Seat* seat : seats)
    {
        if (seat->IsFree == isFree)
            return seat;
    }
    return nullptr;
}

} // namespace cellblock
