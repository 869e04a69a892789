#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace cellblock
{

class NavMesh;
class WalkableGrid;

/// Gives the agents their mesh. It is built once, from every solid collider at or below this object as it is authored,
/// whether switched on or not; or loaded, if the content holds a mesh baked from the same grid.
class NavMeshSurface final : public Component
{
public:
    /// Where baked meshes lie among the content's files, each named by the fingerprint of its grid.
    static constexpr std::string_view BAKED_FOLDER = "navigation";

    static std::string BakedFileOf(const WalkableGrid& grid);

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnDestroy() override;

    /// What the mesh is built from. Throws if there is no floor.
    WalkableGrid Grid() const;

private:
    /// The one baked from the grid, if the content holds it whole, or else one built from it.
    std::unique_ptr<NavMesh> MeshOf(const WalkableGrid& grid);

    /// How far a walker's centre keeps from solids.
    float _clearance = 0.12f;
};

} // namespace cellblock
