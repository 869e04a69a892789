#pragma once

#include "engine/animation/Rig.h"

#include <array>

namespace cellblock
{

/// How far each bone of a rig is from rest.
struct Pose
{
    struct Joint
    {
        Vec3 Offset;
        Vec3 Angles;
        Vec3 Scale{1};
    };

    std::array<Joint, Rig::MAX_BONES> Joints;

    /// 1 for a figure that lies, 0 for one that is upright.
    float Lying = 0;

    void BlendTowards(const Pose& other, float share);

    /// For each bone, what takes a point of the figure at rest to its place in this pose.
    std::array<Mat4, Rig::MAX_BONES> BoneMatrices(const Rig& rig) const;
};

} // namespace cellblock
