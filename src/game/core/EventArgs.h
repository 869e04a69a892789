#pragma once

#include "game/core/AdPlacement.h"
#include "game/core/AdRewardType.h"
#include "game/core/GameParamType.h"
#include "game/core/PointType.h"
#include "game/core/TutorialStepAction.h"

#include <initializer_list>
#include <string_view>
#include <variant>

namespace cellblock
{

struct SoftReceivedEventData;

using EventArg = std::variant<int, float, std::string_view, GameParamType, PointType, AdPlacement, AdRewardType,
                              TutorialStepAction, const SoftReceivedEventData*>;

/// The arguments of a game event. They are valid only while it is being delivered.
using EventArgs = std::initializer_list<EventArg>;

/// Null if the argument is missing or of another kind.
template <class T>
const T* ArgAt(EventArgs args, std::size_t index)
{
    return index < args.size() ? std::get_if<T>(args.begin() + index) : nullptr;
}

} // namespace cellblock
