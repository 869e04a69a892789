/*
 * Fades through a Float tween that touches nothing but alpha, so the other channels may be changed
 * while it runs.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tweener.h"

namespace cellblock
{

Tween Graphic::FadeTo(float alpha, float duration)
{
    return Tweens().Float(
        *this, [this] { return _color.A; }, [this](float value) { SetAlpha(value); }, alpha, duration);
}

void Graphic::Describe(Fields& fields)
{
    UiElement::Describe(fields);
    fields.Optional("color", _color);
}

} // namespace cellblock
