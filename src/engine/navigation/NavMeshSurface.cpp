#include "engine/navigation/NavMeshSurface.h"

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"

#include <fmt/format.h>

namespace cellblock
{

std::string NavMeshSurface::BakedFileOf(const WalkableGrid& grid)
{
    return fmt::format("{}/{}.bin", BAKED_FOLDER, grid.Fingerprint());
}

void NavMeshSurface::Describe(Fields& fields)
{
    fields.Optional("clearance", _clearance);
}

void NavMeshSurface::Construct()
{
    GetLog().Guard([&] {
        const WalkableGrid grid = Grid();
        const Content& content = GetEngine().GetContent();
        // A mesh baked from the same grid is the mesh that building it would give.
        const std::string baked = BakedFileOf(grid);
        std::unique_ptr<NavMesh> mesh;
        if (content.Exists(baked))
        {
            const std::string bytes = content.ReadFile(baked);
            mesh = std::make_unique<NavMesh>(
                std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
        }
        else
            mesh = std::make_unique<NavMesh>(grid);
        GetEngine().GetNavigation().SetMesh(std::move(mesh));
    });
}

void NavMeshSurface::OnDestroy()
{
    GetEngine().GetNavigation().SetMesh(nullptr);
}

WalkableGrid NavMeshSurface::Grid() const
{
    std::vector<Shape> solids;
    for (const Collider* collider : Object().GetComponentsInChildren<Collider>(Search::WithInactive))
    {
        if (collider->BlocksAgents())
            solids.push_back(collider->WorldShape());
    }
    return WalkableGrid(solids, _clearance);
}

} // namespace cellblock
