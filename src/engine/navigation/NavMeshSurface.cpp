#include "engine/navigation/NavMeshSurface.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"

namespace cellblock
{

void NavMeshSurface::Describe(Fields& fields)
{
    fields.Optional("clearance", _clearance);
}

void NavMeshSurface::Construct()
{
    std::vector<Shape> solids;
    for (const Collider* collider : Object().GetComponentsInChildren<Collider>(Search::WithInactive))
    {
        if (collider->BlocksAgents())
            solids.push_back(collider->WorldShape());
    }
    GetLog().Guard(
        [&] { GetEngine().GetNavigation().SetMesh(std::make_unique<NavMesh>(WalkableGrid(solids, _clearance))); });
}

void NavMeshSurface::OnDestroy()
{
    GetEngine().GetNavigation().SetMesh(nullptr);
}

} // namespace cellblock
