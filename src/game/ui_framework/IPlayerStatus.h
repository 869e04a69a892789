#pragma once

#include "engine/base/Math.h"

namespace cellblock
{

/// What the markers that follow the player need to know of him.
class IPlayerStatus
{
public:
    virtual ~IPlayerStatus() = default;

    virtual Vec3 PlayerPosition() const = 0;
    virtual bool ItemIsFull() const = 0;
    virtual bool CriminalIsFull() const = 0;
};

} // namespace cellblock
