#pragma once

#include "engine/data/Content.h"
#include "engine/device/FakeDevices.h"
#include "game/composition/Game.h"

#include <memory>
#include <vector>

namespace cellblock
{

class AIUnit;

constexpr float FRAME_TIME = 1.0f / 60;

/// The game at its largest: a finished playthrough's save, in which everything has been bought and hired.
class FullPrison
{
public:
    /// Loads the game as the game itself does, and returns as soon as it is in play. The content must outlive it.
    explicit FullPrison(Content& content);

    /// The saved text. The first call takes as long as the scripted player needs for a whole game.
    static const std::string& Save();

    /// Runs until the rooms have filled.
    void WarmUp();

    /// The stations hold only so many people. These further prisoners stand about, or stroll all over the level.
    void AddPeople(int standing, int strolling);
    void Step();

    /// Everyone but the player.
    int People();
    int Walkers();

    /// Somewhere on the floor of a room.
    Vec3 RandomPlace();
    Game& GetGame() { return *_game; }

private:
    FakeDevices _devices;
    std::unique_ptr<Game> _game;
    RandomSource _random{1};
    std::vector<AIUnit*> _strollers;
};

} // namespace cellblock
