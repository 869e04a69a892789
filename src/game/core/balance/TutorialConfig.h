#pragma once

#include "game/core/TutorialStepAction.h"

#include <string>

namespace cellblock
{

class Fields;

/// One step of the tutorial.
struct TutorialConfig
{
    int Region = 0;
    int PartId = 0;
    int StepId = 0;
    TutorialStepAction StepAction = TutorialStepAction::None;

    /// For MoveToCell, the name of the marker to lead to.
    std::string StepActionParam1;
    std::string AnalyticsStep;

    /// The hint.
    std::string StepActionParam2;

    void Describe(Fields& fields);
};

} // namespace cellblock
