#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiElement.h"

namespace cellblock
{

/// What images and texts share: a colour that can fade.
class Graphic : public UiElement
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// The tween's target is this component.
    Tween FadeTo(float alpha, float duration);

    void Describe(Fields& fields) override;

private:
    Color _color;
};

} // namespace cellblock
