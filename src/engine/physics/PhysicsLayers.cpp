/*
 * Turns the listed pairs of layers into a table that, on Construct, replaces the one Physics
 * holds; a layer in no pair then meets none.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace cellblock
{

void PhysicsLayers::Describe(Fields& fields)
{
    std::vector<std::vector<int>> pairs;
    fields.Required("pairs", pairs);
    for (const std::vector<int>& pair : pairs)
    {
        fields.Check(pair.size() == 2 && std::ranges::all_of(pair, LayerPairs::IsLayer), "pairs",
                     "a pair is two layers from 0 to 31");
        // Counts both ways: {2, 5} also lets 5 meet 2.
        _pairs.Add(pair[0], pair[1]);
    }
}

void PhysicsLayers::Construct()
{
    GetEngine().GetPhysics().Layers = _pairs;
}

} // namespace cellblock
