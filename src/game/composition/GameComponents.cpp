/*
 * Tells the engine's type registry which of the game's components content may name, adding some
 * directly and leaving the rest to the registration function of each area.
 */
#include "game/composition/GameComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/LevelView.h"
#include "game/core/RoomEnterListener.h"
#include "game/core/SceneData.h"
#include "game/core/TaskTargetPoint.h"
#include "game/progression/CameraLook.h"
#include "game/progression/CarView.h"
#include "game/progression/GameCamera.h"
#include "game/stations/StationComponents.h"
#include "game/ui_framework/UiFrameworkComponents.h"
#include "game/units/UnitComponents.h"
#include "game/windows/WindowsComponents.h"
#include "sdk/AdCard.h"

namespace cellblock
{

void RegisterGameComponents(ComponentTypes& types)
{
    types.Add<AdCard>();
    types.Add<ConnectionSystem, LevelView, RoomEnterListener, SceneData, TaskTargetPoint>();
    types.Add<CameraLook, CarView, GameCamera>();
    // Components of these four areas are listed in their own functions, so a new one there needs
    // no change here.
    RegisterUiFrameworkComponents(types);
    RegisterStationComponents(types);
    RegisterUnitComponents(types);
    RegisterWindowsComponents(types);
}

} // namespace cellblock
