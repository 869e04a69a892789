#pragma once

#include "engine/scene/Component.h"

namespace cellblock
{

class RectTransform;

/// The base of the interface's views: windows, buttons, rows and offers.
class BaseUIView : public Component
{
public:
    /// Throws if the object has no rectangle.
    RectTransform& UiRect() const;

private:
    mutable RectTransform* _cachedUiRect = nullptr;
};

} // namespace cellblock
