#pragma once

#include "game/ui_framework/BaseButton.h"

namespace cellblock
{

/// The cross of a window, which sets its callback.
class CloseWindowButton final : public BaseButton
{
};

} // namespace cellblock
