#pragma once

namespace cellblock
{

/// What one frame cost.
struct DrawStats
{
    int DrawCalls = 0;

    /// Those of the scene and its shadows; the interface's few are not counted.
    int Triangles = 0;
};

} // namespace cellblock
