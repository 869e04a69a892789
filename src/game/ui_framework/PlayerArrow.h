#pragma once

#include "game/ui_framework/GuideArrow.h"

namespace cellblock
{

class IPlayerStatus;

/// The arrow at the player's feet, which turns towards the target.
class PlayerArrow final : public GuideArrow
{
public:
    /// The part that is switched off while the arrow is hidden.
    SceneObject& BodyArrow() const { return *_bodyArrow; }

    /// Turns about the vertical axis only.
    void LookAt(Vec3 point);

    void Describe(Fields& fields) override;

private:
    void SetVisible(bool visible) override;
    void Follow(Vec3 point) override;

    Inject<IPlayerStatus> _player{this};

    SceneObject* _bodyArrow = nullptr;
};

} // namespace cellblock
