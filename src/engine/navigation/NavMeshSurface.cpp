/*
 * Turns the solids at and below an object into the mesh that Navigation holds. Construct gathers
 * them into a WalkableGrid, MeshOf exchanges the grid for a baked or newly built NavMesh, and
 * Navigation takes ownership of it. OnDestroy takes the mesh away again by setting none.
 */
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
    GetLog().Guard([&] { GetEngine().GetNavigation().SetMesh(MeshOf(Grid())); });
}

std::unique_ptr<NavMesh> NavMeshSurface::MeshOf(const WalkableGrid& grid)
{
    // A mesh baked from the same grid is the mesh that building it would give.
    const Content& content = GetEngine().GetContent();
    // The name follows from the grid, so once the solids give another grid, an older file is no
    // longer looked up.
    const std::string baked = BakedFileOf(grid);
    if (content.Exists(baked))
    {
        // Reading and parsing are both inside the try: if either throws, a warning is logged and
        // the mesh is built below.
        try
        {
            const std::string bytes = content.ReadFile(baked);
            return std::make_unique<NavMesh>(
                std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
        }
        catch (const std::exception& error)
        {
            GetLog().Warning(fmt::format("{}: {}, so it is built anew", content.PathOf(baked), error.what()));
        }
    }
    return std::make_unique<NavMesh>(grid);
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
    // No origin is passed, so the grid keeps its largest connected part.
    return WalkableGrid(solids, _clearance);
}

} // namespace cellblock
