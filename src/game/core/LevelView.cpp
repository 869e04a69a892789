/*
 * Reads the id and reference points of a level from its fields, then gathers the room listeners
 * and task targets below it.
 */
#include "game/core/LevelView.h"

#include "engine/scene/References.h"
#include "game/core/RoomEnterListener.h"
#include "game/core/TaskTargetPoint.h"

namespace cellblock
{

void LevelView::Describe(Fields& fields)
{
    fields.Required("_id", _id);
    fields.Required("_playerSpawnPoint", _playerSpawnPoint);
    // A level may leave out the points from here on, so their users have to allow for null.
    fields.Optional("_leavePrisonerPoint", _leavePrisonerPoint);
    fields.Optional("_leaveVisitorPoint", _leaveVisitorPoint);
    fields.Optional("_tutorialSpawnSoft", _tutorialSpawnSoft);
    fields.Optional("_leaveJustifiedPoint", _leaveJustifiedPoint);
    fields.Optional("_leaveConvictedPoint", _leaveConvictedPoint);
}

void LevelView::OnLoaded()
{
    // Inactive objects count too, so a room that is still switched off has its listener in the
    // list.
    _roomEnterListeners = Object().GetComponentsInChildren<RoomEnterListener>(Search::WithInactive);
    _taskTargetPoints = Object().GetComponentsInChildren<TaskTargetPoint>(Search::WithInactive);
}

} // namespace cellblock
