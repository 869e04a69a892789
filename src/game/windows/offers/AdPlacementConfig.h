#pragma once

#include "engine/base/Math.h"
#include "game/core/AdPlacement.h"

namespace cellblock
{

class Fields;
class ParticleSystem;
struct Sprite;

/// How the offer for one placement looks.
struct AdPlacementConfig
{
    AdPlacement Placement = AdPlacement::None;
    const Sprite* Icon = nullptr;
    Vec3 Scale{1};
    ParticleSystem* Fx = nullptr;

    void Describe(Fields& fields);
};

} // namespace cellblock
