#pragma once

#include "game/core/GameEvents.h"
#include "game/core/GameParamType.h"
#include "game/core/PointType.h"

#include <optional>
#include <string>

namespace cellblock
{

class Fields;
struct Sprite;

enum class TaskClass
{
    Task,
    DailyQuest,
};

/// What a task sets off. The value of a tutorial action is the number of its part.
enum class TaskAction
{
    None,
    RateGame,
    RunTutorialPart2,
    RunTutorialPart3,
    RunTutorialPart4,
    RunTutorialPart5,
    RunTutorialPart6,
    RunTutorialPart7,
    RunTutorialPart8,
    RunTutorialPart9,
    RunTutorialPart10,
};

struct Reward
{
    GameParamType Type = GameParamType::None;
    int Id = 0;
    float Amount = 0;
};

/// One task.
struct TaskConfig
{
    int ID = 0;
    int Region = 0;
    int RelatedTask = 0;
    int TargetPointId = 0;
    GameEvents TaskType{};
    cellblock::PointType PointType = cellblock::PointType::None;
    GameParamType ParamType = GameParamType::None;
    double ActionCount = 0;
    std::string Var1;
    std::string Var2;
    std::string Var3;
    std::string TaskText;

    /// A parameter type, an amount and an id, joined by minus signs; the last two may be left out.
    std::string RewardText;
    TaskClass Class = TaskClass::Task;
    TaskAction ActionStart = TaskAction::None;
    TaskAction ActionCompleted = TaskAction::None;
    TaskAction ActionFinish = TaskAction::None;
    int Exp = 0;
    const Sprite* Icon = nullptr;
    std::optional<cellblock::Reward> Reward;

    void Describe(Fields& fields);

    /// Builds the reward from its text.
    void OnParsed();
};

} // namespace cellblock
