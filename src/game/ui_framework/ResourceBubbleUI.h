#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

class Image;
struct Sprite;

/// An icon that bursts out from a point of the screen, waits, flies into a counter of the HUD and shrinks away.
class ResourceBubbleUI final : public BaseUIView
{
public:
    Event<ResourceBubbleUI&> OnFinished;

    void Reinitialize(SceneObject& parent, Vec2 start, Vec2 target, const Sprite* icon, float delay);

    void Describe(Fields& fields) override;

private:
    Tween Fly(Vec2 to, float duration, float delay);
    void FlyToTarget();
    void Shrink();
    void Hide();

    Image* _icon = nullptr;
    float _firstPhaseDuration = 0.2f;
    float _secondPhaseDelay = 0.2f;
    float _secondPhaseDuration = 0.2f;

    Vec2 _targetPos;
};

} // namespace cellblock
