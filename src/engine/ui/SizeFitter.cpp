/*
 * Sizes the rectangle to the text on the same object, and asks for a new arrangement when the
 * width's fit is set.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cellblock
{

void SizeFitter::SetFitWidth(bool fit)
{
    _width = fit;
    Invalidate();
}

void SizeFitter::Describe(Fields& fields)
{
    Layout::Describe(fields);
    fields.Optional("width", _width);
    fields.Optional("height", _height);
    _text = Object().GetComponent<Text>();
    fields.Check(_text != nullptr, "Text", "is missing from the object");
}

void SizeFitter::Arrange()
{
    RectTransform& rect = UiRect();
    if (_width)
        rect.SetSize({_text->PreferredWidth(), rect.Size().y});
    // Comes after the width, because a wrapped text's height depends on it.
    if (_height)
        rect.SetSize({rect.Size().x, _text->PreferredHeight()});
}

} // namespace cellblock
