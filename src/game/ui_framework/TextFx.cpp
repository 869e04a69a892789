/*
 * Passes a text to the required Text component and returns itself, so calls can be chained.
 */
#include "game/ui_framework/TextFx.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"

namespace cellblock
{

TextFx& TextFx::Init(std::string_view text)
{
    _tmp->SetText(text);
    return *this;
}

void TextFx::Describe(Fields& fields)
{
    fields.Required("_tmp", _tmp);
}

} // namespace cellblock
