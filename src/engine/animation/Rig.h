#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

class Content;
class DataNode;

/// The bones of a figure at rest. The first is the root, and each other comes after its parent.
struct Rig
{
    static constexpr std::string_view FOLDER = "rigs";
    static constexpr std::size_t MAX_BONES = 12;

    struct Bone
    {
        std::string Name;
        int Parent = -1;

        /// What the bone turns about, in the figure's space.
        Vec3 Pivot;

        /// Euler degrees that are added to every pose.
        Vec3 Tilt;

        /// Degrees that the bone turns towards the camera when the figure is seen from the side.
        float Glance = 0;
    };

    std::vector<Bone> Bones;

    Rig(const DataNode& data, Content& content);

    /// The index of a bone. If there is none of that name, the error points at `place`.
    int IndexOf(std::string_view name, const DataNode& place) const;
};

} // namespace cellblock
