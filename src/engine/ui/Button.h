#pragma once

#include "engine/base/Event.h"
#include "engine/ui/UiElement.h"

namespace cellblock
{

/// Clicks when the pointer goes down and up again within its rectangle. It draws nothing.
class Button final : public UiElement
{
public:
    Event<> OnClick;

    /// A button that is not interactable still takes the pointer.
    bool Interactable = true;

    bool TakesPointer() const override { return true; }

    void OnRelease(bool isStillOver) override
    {
        if (isStillOver && Interactable)
            OnClick.Raise();
    }
};

} // namespace cellblock
