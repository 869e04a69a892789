/*
 * Gives other code one place to ask about a loaded level. Describe fills the id and the points,
 * OnLoaded fills the two lists, and the getters only read them.
 */
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cellblock
{

class RoomEnterListener;
class TaskTargetPoint;

/// The root of a level, with its reference points. Room listeners and task targets are collected from below it.
class LevelView final : public Component
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    // In a DevBuild, GameSystem::Level reports this id while the level is loaded.
    int Id() const { return _id; }
    SceneObject* PlayerSpawnPoint() const { return _playerSpawnPoint; }
    SceneObject* LeavePrisonerPoint() const { return _leavePrisonerPoint; }
    SceneObject* LeaveVisitorPoint() const { return _leaveVisitorPoint; }
    SceneObject* TutorialSpawnSoft() const { return _tutorialSpawnSoft; }
    SceneObject* LeaveJustifiedPoint() const { return _leaveJustifiedPoint; }
    SceneObject* LeaveConvictedPoint() const { return _leaveConvictedPoint; }
    // Empty until OnLoaded, and not refreshed afterwards. LevelSystem walks it to add and remove
    // its room handler, so both walks must meet the same listeners.
    const std::vector<RoomEnterListener*>& RoomEnterListeners() const { return _roomEnterListeners; }
    const std::vector<TaskTargetPoint*>& TaskTargetPoints() const { return _taskTargetPoints; }

private:
    int _id = 0;
    // Plain pointers to scene objects; this class deletes none of them.
    SceneObject* _playerSpawnPoint = nullptr;
    SceneObject* _leavePrisonerPoint = nullptr;
    SceneObject* _leaveVisitorPoint = nullptr;
    SceneObject* _tutorialSpawnSoft = nullptr;
    SceneObject* _leaveJustifiedPoint = nullptr;
    SceneObject* _leaveConvictedPoint = nullptr;
    std::vector<RoomEnterListener*> _roomEnterListeners;
    std::vector<TaskTargetPoint*> _taskTargetPoints;
};

} // namespace cellblock
