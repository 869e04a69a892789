/*
 * Chains the flight of an icon through completion callbacks: Reinitialize sends it to a random
 * point near the start, FlyToTarget carries it to the stored target, and Shrink scales and fades
 * it until Hide raises OnFinished. The icon is used again, so Reinitialize sets its colour, scale
 * and position anew. Both moves run on the manual clock, while the shrink and the fade set no
 * clock.
 */
#include "game/ui_framework/ResourceBubbleUI.h"

#include "engine/Engine.h"
#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace cellblock
{

namespace
{

/// In pixels of the screen.
constexpr float BURST_RADIUS = 100;

constexpr float FLYING_SCALE = 0.7f;
constexpr float END_SCALE = 0.1f;
constexpr float FADE_DELAY = 0.1f;

} // namespace

void ResourceBubbleUI::Reinitialize(SceneObject& parent, Vec2 start, Vec2 target, const Sprite* icon, float delay)
{
    // Kept for FlyToTarget, which takes no arguments as a completion callback.
    _targetPos = target;
    _icon->SetSprite(icon);
    _icon->SetColor(WHITE);
    Object().SetParent(parent, false);
    Object().SetPosition({start, 0});
    Object().SetLocalScale(Vec3(FLYING_SCALE));

    // A random offset of (0.5, 0) puts the end of the burst 50 pixels to the right of the start.
    Fly(start + GetEngine().GetRandom().InsideUnitCircle() * BURST_RADIUS, _firstPhaseDuration, delay)
        .SetEase(Ease::OutCubic)
        .OnComplete({this, &ResourceBubbleUI::FlyToTarget});
}

void ResourceBubbleUI::Describe(Fields& fields)
{
    fields.Required("_icon", _icon);
    fields.Optional("_firstPhaseDuration", _firstPhaseDuration);
    fields.Optional("_secondPhaseDelay", _secondPhaseDelay);
    fields.Optional("_secondPhaseDuration", _secondPhaseDuration);
}

Tween ResourceBubbleUI::Fly(Vec2 to, float duration, float delay)
{
    return Tweens().Move(Object(), {to, 0}, duration).SetDelay(delay).SetClock(TweenClock::Manual);
}

void ResourceBubbleUI::FlyToTarget()
{
    Fly(_targetPos, _secondPhaseDuration, _secondPhaseDelay)
        .SetEase(Ease::InCubic)
        .OnComplete({this, &ResourceBubbleUI::Shrink});
}

void ResourceBubbleUI::Shrink()
{
    Tweens()
        .Scale(Object(), Vec3(END_SCALE), _secondPhaseDuration)
        .SetEase(Ease::InBack)
        .OnComplete({this, &ResourceBubbleUI::Hide});
    // By default the fade runs from 0.1 to 0.3 while the shrink ends at 0.2, so Hide cuts it at
    // half its time.
    _icon->FadeTo(0, _secondPhaseDuration).SetDelay(FADE_DELAY);
}

void ResourceBubbleUI::Hide()
{
    Tweens().Kill(*_icon); // The fade outlasts the flight, and would fade the icon's next use.
    OnFinished.Raise(*this);
}

} // namespace cellblock
