#pragma once

#include "engine/base/Event.h"

namespace cellblock
{

class BaseButton;

/// What all buttons of one game share.
struct ButtonEvents
{
    /// Raised at an accepted tap, with the button's sound.
    Event<int> ClickSoundEvent;

    /// Raised after the callback of every accepted tap.
    Event<> AnyButtonClickedEvent;

    /// While set, no other button accepts a tap.
    const BaseButton* AllowedTutorialButton = nullptr;
};

} // namespace cellblock
