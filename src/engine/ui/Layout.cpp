/*
 * Puts off arranging: Invalidate marks the layout stale and schedules a Refresh, and further calls
 * do nothing while the mark stands.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

void Layout::Invalidate()
{
    if (_isStale || !IsActiveAndEnabled())
        return;

    _isStale = true;
    Ui().Schedule({this, &Layout::Refresh});
}

void Layout::Refresh()
{
    if (_isStale)
        Arrange();
    // Cleared last, so that size changes Arrange makes to this very rectangle do not schedule it
    // again.
    _isStale = false;
}

void Layout::Describe(Fields& fields)
{
    UiElement::Describe(fields);
    UiRect()._layout = this;
}

void Layout::OnEnable()
{
    UiElement::OnEnable();
    Invalidate();
}

void Layout::OnDestroy()
{
    UiRect()._layout = nullptr;
}

} // namespace cellblock
