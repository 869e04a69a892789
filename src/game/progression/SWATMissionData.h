#pragma once

#include "engine/base/Event.h"
#include "game/core/GameParamType.h"

#include <memory>
#include <string>
#include <vector>

namespace cellblock
{

class GameProgress;
class RequireProgressItem;

/// One SWAT mission. It can end while its events run, so whoever keeps one holds it by `shared_from_this()`.
class SWATMissionData final : public std::enable_shared_from_this<SWATMissionData>
{
public:
    enum class MissionState
    {
        Wait,
        Progress,
        Complete,
    };

    /// Raised after each delivery.
    Event<SWATMissionData&> ProgressUpdate;

    std::string Name;
    std::vector<std::shared_ptr<RequireProgressItem>> Resources;
    int RewardAmount = 0;
    GameProgress* Timer = nullptr;
    MissionState State = MissionState::Wait;

    bool IsComplete() const { return State == MissionState::Complete; }
    void UpdateProgress(GameParamType res, int amount);
};

} // namespace cellblock
