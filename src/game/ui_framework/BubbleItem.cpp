/*
 * Keeps one slot's resource and its delivered and wanted counts, and shows them as an icon and a
 * text; the type None marks the slot as free.
 */
#include "game/ui_framework/BubbleItem.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameResources.h"

#include <fmt/format.h>

namespace cellblock
{

void BubbleItem::SetType(GameParamType type)
{
    _type = type;
    _image->SetSprite(_resources->GetSprite(type));
}

void BubbleItem::SetCount(int count)
{
    _count = 0;
    _allCount = count;
    Redraw();
}

void BubbleItem::Redraw()
{
    _text->SetText(fmt::format("{0}/{1}", _count, _allCount));
}

void BubbleItem::DecreaseCount()
{
    // Counts up despite the method's name: 2/3 becomes 3/3, which then clears the slot.
    ++_count;
    Redraw();
    if (_count == _allCount)
        Clear();
}

void BubbleItem::Clear()
{
    // Makes IsFree true, so the slot can be taken again.
    _type = GameParamType::None;
    _count = 0;
    _allCount = 0;
    Object().SetActive(false);
}

void BubbleItem::Describe(Fields& fields)
{
    fields.Required("_image", _image);
    fields.Required("_text", _text);
}

} // namespace cellblock
