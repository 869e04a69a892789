#pragma once

#include "engine/physics/LayerPairs.h"
#include "engine/scene/Component.h"

namespace cellblock
{

/// Lists the pairs of layers that meet. In a scene without one, all do.
class PhysicsLayers final : public Component
{
public:
    void Describe(Fields& fields) override;
    void Construct() override;

private:
    LayerPairs _pairs;
};

} // namespace cellblock
