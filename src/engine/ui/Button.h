#pragma once

#include "engine/base/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

namespace cellblock
{

/// Clicks when the pointer goes down and up again within its rectangle. It draws nothing of its own, but while it is
/// not interactable, all that is drawn on its object and below is drawn in the disabled look.
class Button final : public UiElement
{
public:
    Event<> OnClick;

    /// A button that is not interactable still takes the pointer.
    bool Interactable = true;

    /// What a colour drawn on a button that is not interactable becomes: greyer, darker and fainter, so that it shows
    /// the same way on every button, whatever its own colours.
    static Vec4 DisabledLook(Vec4 color)
    {
        constexpr float GREYING = 0.6f;
        constexpr float DARKENING = 0.8f;
        constexpr float FADING = 0.7f;
        const float grey = glm::dot(Vec3(color), Vec3(0.299f, 0.587f, 0.114f));
        return {glm::mix(Vec3(color), Vec3(grey), GREYING) * DARKENING, color.a * FADING};
    }

    /// What a colour drawn on a button that is held down becomes: darker, as if pressed into its lip.
    static Vec4 HeldLook(Vec4 color)
    {
        constexpr float DARKENING = 0.78f;
        return {Vec3(color) * DARKENING, color.a};
    }

    /// The pointer went down on it and is still over it.
    bool IsHeld() const { return _isHeld; }

    bool TakesPointer() const override { return true; }

    void OnPress(Vec2) override { _isHeld = true; }
    void OnDrag(Vec2 point) override { _isHeld = UiRect().WorldRect().Contains(point); }

    void OnRelease(bool isStillOver) override
    {
        _isHeld = false;
        if (isStillOver && Interactable)
            OnClick.Raise();
    }

    void OnDisable() override
    {
        _isHeld = false;
        UiElement::OnDisable();
    }

private:
    bool _isHeld = false;
};

} // namespace cellblock
