#pragma once

#include "engine/scene/Component.h"

namespace cellblock
{

/// Gives the agents their mesh. It is built once, from every solid collider at or below this object as it is authored,
/// whether switched on or not.
class NavMeshSurface final : public Component
{
public:
    void Describe(Fields& fields) override;
    void Construct() override;
    void OnDestroy() override;

private:
    /// How far a walker's centre keeps from solids.
    float _clearance = 0.12f;
};

} // namespace cellblock
