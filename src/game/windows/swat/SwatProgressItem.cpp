/*
 * Binds a row to one shared requirement and redraws whenever that reports progress. SetData swaps
 * the requirement and Clear lets go of it; both leave at most one subscription behind.
 */
#include "game/windows/swat/SwatProgressItem.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameResources.h"
#include "game/ui_framework/RequireProgressItem.h"
#include "game/windows/Format.h"

namespace cellblock
{

GameParamType SwatProgressItem::Type() const
{
    return _data ? _data->Type : GameParamType::None;
}

void SwatProgressItem::SetData(std::shared_ptr<RequireProgressItem> data)
{
    Clear();
    _data = std::move(data);
    _icon->SetSprite(_resources->GetSprite(_data->Type));
    _data->ProgressUpdate.Add(this, &SwatProgressItem::Redraw);
    Redraw();
}

void SwatProgressItem::Redraw()
{
    // With no requirement the last text and bar stay as they were.
    if (!_data)
        return;

    _progressText->SetText(fmt::format("{0}/{1}", FormatNumber(_data->ProgressCount), _data->Count));
    _progressBar->SetFillAmount(_data->NormalizeProgress());
}

void SwatProgressItem::Clear()
{
    _count = 0;
    // The move empties _data at once, while the local pointer keeps the requirement alive until
    // the handler is off. A second Clear finds null and skips this.
    if (const auto data = std::move(_data))
        data->ProgressUpdate.Remove(this, &SwatProgressItem::Redraw);
}

void SwatProgressItem::DecreaseCount()
{
    ++_count;
    Redraw();
    // _count goes up from 0, so with a Count of 3 the third call clears. The redraw comes first
    // because it does nothing once _data is gone.
    if (_data && _count >= _data->Count)
        Clear();
}

void SwatProgressItem::Describe(Fields& fields)
{
    fields.Required("_icon", _icon);
    fields.Required("_progressText", _progressText);
    fields.Required("_progressBar", _progressBar);
}

} // namespace cellblock
