/*
 * Fills a bar either from a GameProgress that it listens to or from values handed to
 * UpdateProgress. ChangeProgress binds a timer, whose end it hears in any case and whose updates
 * it hears only if asked to, and RemoveProgress undoes both. The timer is held by a bare pointer,
 * so its DespawnedEvent is the signal to drop that pointer before the view tells its own
 * listeners.
 */
#include "game/ui_framework/ProgressBarView.h"

#include "engine/scene/References.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameProgress.h"

namespace cellblock
{

void ProgressBarView::Reinitialize(SceneObject& parent, Vec3 position, GameProgress& progress, bool updatable)
{
    Object().SetParent(parent);
    UpdatePosition(position);
    EnableText(false);
    ChangeProgress(progress, updatable);
}

void ProgressBarView::ChangeProgress(GameProgress& progress, bool updatable)
{
    // The old timer must be let go first, or its end would later unbind the new one.
    RemoveProgress();
    _progress = &progress;
    if (updatable)
        progress.UpdatedEvent.Add(this, &ProgressBarView::Redraw);
    progress.DespawnedEvent.Add(this, &ProgressBarView::OnProgressDespawned);
    // A bar that is not updatable is drawn this once and then keeps its fill.
    Redraw();
}

void ProgressBarView::RemoveProgress()
{
    // The pointer is cleared along with the read, so a second call does nothing and a late Redraw
    // finds null.
    if (GameProgress* progress = std::exchange(_progress, nullptr))
    {
        progress->UpdatedEvent.Remove(this, &ProgressBarView::Redraw);
        progress->DespawnedEvent.Remove(this, &ProgressBarView::OnProgressDespawned);
    }
}

void ProgressBarView::UpdateProgress(float value)
{
    _bar->SetFillAmount(value);
    // The ends differ from those of Redraw: here 0 hides the bar and 1 shows it full, while there
    // a timer at 0 shows and one at 1 hides.
    Object().SetActive(value > 0);
}

void ProgressBarView::UpdateText(int number)
{
    SetText(std::to_string(number));
}

void ProgressBarView::SetText(std::string_view text)
{
    _text->SetText(text);
}

void ProgressBarView::EnableText(bool enabled)
{
    _text->SetEnabled(enabled);
}

void ProgressBarView::SetBarScale(Vec3 scale)
{
    _bar->Object().SetLocalScale(scale);
}

void ProgressBarView::SetBorder(float width)
{
    _bar->SetStroke(width);
}

void ProgressBarView::SetHorizontalRotation()
{
    _bar->Object().SetRotation(FromEuler({90, 0, 0}));
    if (auto* canvas = Object().GetComponent<Canvas>())
        canvas->SetSpace(CanvasSpace::World);
}

void ProgressBarView::SetTransparentBackground()
{
    _bg->SetColor(TRANSPARENT);
}

void ProgressBarView::SetColor()
{
    _bar->SetColor(_fillMaterial);
}

void ProgressBarView::Describe(Fields& fields)
{
    fields.Required("_bar", _bar);
    fields.Required("_bg", _bg);
    fields.Optional("_fillMaterial", _fillMaterial);
    fields.Required("_text", _text);
}

void ProgressBarView::Redraw()
{
    if (!_progress)
        return; // An earlier handler of the same update took the bar away.

    _bar->SetFillAmount(_progress->ProgressValue());
    Object().SetActive(_progress->ProgressValue() < 1);
}

void ProgressBarView::OnProgressDespawned()
{
    // Unbound before the event, so that a handler can bind a new timer without losing it again
    // here.
    RemoveProgress();
    DespawnedEvent.Raise(*this);
}

} // namespace cellblock
