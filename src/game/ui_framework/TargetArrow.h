#pragma once

#include "engine/graphics/FollowCamera.h"
#include "game/ui_framework/GuideArrow.h"

#include <optional>

namespace cellblock
{

/// The arrow that hovers over the target.
class TargetArrow final : public GuideArrow
{
public:
    /// A zero offset means that of the first active tutorial marker on or below the target.
    void Show(const SceneObject& target, Vec3 offset = {}) override;

    /// Hovers over the point.
    void LookAt(Vec3 point);

private:
    void KeepInView(std::optional<FollowCamera::Kept> kept);
    void SetVisible(bool visible) override;
    void Follow(Vec3 point) override { LookAt(point); }
};

} // namespace cellblock
