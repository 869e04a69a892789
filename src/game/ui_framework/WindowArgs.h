#pragma once

#include "game/ui_framework/RewardWindowData.h"

#include <initializer_list>
#include <variant>

namespace cellblock
{

/// What a window is opened with: `{roomId}`, `{data}`. The arguments are valid only during the call.
using WindowArgs = std::initializer_list<std::variant<int, RewardWindowData>>;

/// Null if there is no argument, or the first is of another kind.
template <class T>
const T* FirstArg(WindowArgs list)
{
    return list.size() > 0 ? std::get_if<T>(list.begin()) : nullptr;
}

} // namespace cellblock
