#pragma once

#include "game/core/GameEvents.h"

#include <typeindex>
#include <variant>

namespace cellblock
{

enum class TutorialNextStepCondition
{
    None,
    Tap,
    PressedButton,
    Action,
    UIOpened,
    UIClosed,
    GoToNextStep,
};

/// What ends a tutorial step.
struct TutorialNextStep
{
    TutorialNextStepCondition Condition = TutorialNextStepCondition::None;

    /// The awaited event, or the class of the awaited window.
    std::variant<std::monostate, GameEvents, std::type_index> Param;

    bool operator==(const TutorialNextStep&) const = default;
};

inline constexpr TutorialNextStep GO_ON{TutorialNextStepCondition::GoToNextStep};

inline TutorialNextStep EndsOn(GameEvents gameEvent)
{
    return {TutorialNextStepCondition::Action, gameEvent};
}

} // namespace cellblock
