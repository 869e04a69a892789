#pragma once

namespace cellblock
{

class IHaptics
{
public:
    virtual ~IHaptics() = default;

    /// One short, light pulse.
    virtual void LightImpact() = 0;
};

} // namespace cellblock
