/*
 * Looks up the object's RectTransform on first use and keeps it; a failed lookup is not kept, so
 * the next call searches again.
 */
#include "game/ui_framework/BaseUIView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace cellblock
{

RectTransform& BaseUIView::UiRect() const
{
    if (!_cachedUiRect)
        _cachedUiRect = Object().GetComponent<RectTransform>();
    if (!_cachedUiRect)
        throw std::logic_error(Object().Path() + " has no RectTransform");
    return *_cachedUiRect;
}

} // namespace cellblock
