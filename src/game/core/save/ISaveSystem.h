#pragma once

namespace cellblock
{

/// The saved game, for those who restore themselves from it when the level has loaded.
class ISaveSystem
{
public:
    virtual ~ISaveSystem() = default;

    virtual void Save() = 0;

    /// Gives the registered stations their records, then the police and the player their upgrades.
    virtual void LoadPointsData() = 0;

    /// Gives the task system its records.
    virtual void LoadTasksData() = 0;
};

} // namespace cellblock
