/*
 * Applies a changed setting in a fixed order: the field first, then the save, then the event, so
 * subscribers read the new value.
 */
#include "game/core/GameSettings.h"

#include "game/core/save/ISaveSystem.h"

namespace cellblock
{

void GameSettings::CopyFrom(const GameSettings& source)
{
    _muteMusic = source._muteMusic;
    _muteSound = source._muteSound;
    _disablePushNotifications = source._disablePushNotifications;
}

void GameSettings::Change(bool& setting, bool value, const Event<>& changed)
{
    setting = value;
    _save->Save();
    changed.Raise();
}

} // namespace cellblock
