#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"

namespace cellblock
{

class ISaveSystem;

/// What the player can switch in the settings window. It is back at its defaults at every start.
class GameSettings final : public Injectable
{
public:
    Event<> SoundChangedEvent;
    Event<> NotificationsEvent;

    using Injectable::Injectable;

    bool MuteMusic() const { return _muteMusic; }
    bool MuteSound() const { return _muteSound; }
    bool DisablePushNotifications() const { return _disablePushNotifications; }

    // Each of these also saves the game.
    void SetMuteMusic(bool mute) { Change(_muteMusic, mute, SoundChangedEvent); }
    void SetMuteSound(bool mute) { Change(_muteSound, mute, SoundChangedEvent); }
    void SetDisablePushNotification(bool disable) { Change(_disablePushNotifications, disable, NotificationsEvent); }

    /// Neither saves nor raises anything.
    void CopyFrom(const GameSettings& source);

private:
    void Change(bool& setting, bool value, const Event<>& changed);

    Inject<ISaveSystem> _save{this};
    bool _muteMusic = false;
    bool _muteSound = false;
    bool _disablePushNotifications = true;
};

} // namespace cellblock
