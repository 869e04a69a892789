#pragma once

namespace cellblock
{

/// Something that is advanced in every frame of play.
class ITickableSystem
{
public:
    virtual ~ITickableSystem() = default;

    virtual void Tick(float deltaTime) = 0;
};

} // namespace cellblock
