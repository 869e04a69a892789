/*
 * Blends poses joint by joint and turns a pose into matrices for the bones of a rig.
 */
#include "engine/animation/Pose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace cellblock
{

void Pose::BlendTowards(const Pose& other, float share)
{
    for (std::size_t i = 0; i < Joints.size(); ++i)
    {
        Joints[i].Offset = glm::mix(Joints[i].Offset, other.Joints[i].Offset, share);
        // Angles blend as plain numbers, not the short way round: halfway from 350 to 10 is 180.
        Joints[i].Angles = glm::mix(Joints[i].Angles, other.Joints[i].Angles, share);
        Joints[i].Scale = glm::mix(Joints[i].Scale, other.Joints[i].Scale, share);
    }
    Lying = glm::mix(Lying, other.Lying, share);
}

std::array<Mat4, Rig::MAX_BONES> Pose::BoneMatrices(const Rig& rig) const
{
    std::array<Mat4, Rig::MAX_BONES> matrices;
    for (std::size_t i = 0; i < rig.Bones.size(); ++i)
    {
        const Rig::Bone& bone = rig.Bones[i];
        Mat4 local = glm::scale(glm::mat4_cast(FromEuler(Joints[i].Angles + bone.Tilt)), Joints[i].Scale);
        // Turning and scaling happen about the pivot, which itself moves only by Offset.
        local[3] = Vec4(bone.Pivot + Joints[i].Offset - glm::mat3(local) * bone.Pivot, 1);
        // The parent's matrix is ready because Rig puts parents first.
        matrices[i] = bone.Parent < 0 ? local : matrices[bone.Parent] * local;
    }
    return matrices;
}

} // namespace cellblock
