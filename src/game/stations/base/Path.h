#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace cellblock
{

class Fields;
class SceneObject;

/// A route, authored as the objects under a root.
struct Path
{
    SceneObject* Root = nullptr;

    void Describe(Fields& fields);

    /// The world positions of everything under the root, depth first.
    std::vector<Vec3> GetPath() const;
};

} // namespace cellblock
