/*
 * Restarts a lost level by handing RestartLevel to the invoke system with a delay, which then
 * calls the level system.
 */
#include "game/core/EndLevelSystem.h"

#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"

namespace cellblock
{

void EndLevelSystem::PlayDefeat()
{
    constexpr float RESTART_DELAY = 1;
    _invoke->StartInvoke({this, &EndLevelSystem::RestartLevel}, RESTART_DELAY);
}

void EndLevelSystem::RestartLevel()
{
    _levelSystem->RestartLevel();
}

} // namespace cellblock
