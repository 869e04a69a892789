#pragma once

namespace cellblock
{

/// Whoever leads a prisoner, and so sets his pace.
class IPrisonerOwner
{
public:
    virtual ~IPrisonerOwner() = default;
    virtual float MoveSpeed() const = 0;
};

} // namespace cellblock
