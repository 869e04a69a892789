/*
 * Shows loading progress as a bar and a percentage, driven by the loading system's event, to which
 * Construct subscribes.
 */
#include "game/windows/LoadingWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingSystem.h"
#include "game/core/Numbers.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

constexpr float FILL_TIME = 0.2f;

} // namespace

void LoadingWindow::UpdateProgress(float value)
{
    // The previous fill is stopped first, so two tweens never move the bar at once. The text
    // changes immediately while the bar catches up; 0.5 reads 50%.
    _fillTween.Kill();
    _fillTween = _progress->FillTo(value, FILL_TIME);
    _progressText->SetText(fmt::format("{0}%", TruncateToInt(value * 100)));
}

void LoadingWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_progress", _progress);
    fields.Required("_progressText", _progressText);
}

void LoadingWindow::Construct()
{
    _loading->OnUpdateProgress.Add(this, &LoadingWindow::UpdateProgress);
}

} // namespace cellblock
