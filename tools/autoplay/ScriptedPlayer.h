#pragma once

#include "autoplay/Budget.h"
#include "autoplay/Chores.h"
#include "autoplay/ErrandRunner.h"
#include "autoplay/Sight.h"
#include "autoplay/Thumb.h"
#include "autoplay/Wayfinder.h"
#include "autoplay/WindowHandler.h"
#include "engine/base/Event.h"
#include "engine/base/RandomSource.h"

namespace cellblock
{

class Game;
class PlayerInputSystem;

/// Plays a game through the pointer alone. He follows the tutorial's arrows and finger, works towards the task on the
/// card, and otherwise keeps the prison earning. The game must be in play, and must outlive him.
class ScriptedPlayer
{
public:
    /// What he sets out to do.
    Event<const Errand&> OnErrand;

    /// An errand has ended on its own: done, or given up after he had stood where it took him for as long as his
    /// patience lasted. Neither an errand that he gets stuck on nor one dropped for another is told.
    Event<const Errand&, ErrandRunner::Outcome> OnErrandEnd;

    /// He has come where the errand took him, for the first time in this errand.
    Event<const Errand&> OnArrival;

    /// He has got stuck, and where.
    Event<const std::string&> OnStall;

    explicit ScriptedPlayer(Game& game, const PlayStyle& style = {});

    /// Decides what the pointer does in the next frame, which will take that long.
    void Step(float seconds);

    /// Null while none is open.
    const BaseWindow* OpenWindow() const { return _windows.OpenWindow(); }

private:
    /// An errand that is not to be taken up before some time.
    struct Break
    {
        const SceneObject* Zone = nullptr;
        double Until = 0;
    };

    bool Fidget(float seconds);
    bool TendWindows(float seconds);
    /// False once the errand has ended.
    bool RunErrand(float seconds);
    void EndErrand(float rest);
    void ChooseErrand();
    float Merit(const Errand& errand) const;

    Game& _game;
    PlayStyle _style;
    RandomSource _random;
    const PlayerInputSystem& _input;
    Thumb _thumb;
    Sight _sight;
    Wayfinder _wayfinder;
    ErrandRunner _runner;
    Budget _budget;
    Chores _chores;
    WindowHandler _windows;

    std::vector<Break> _breaks;
    const SceneObject* _arrowTarget = nullptr;
    double _now = 0;
    double _nextLook = 0;
    double _nextChoice = 0;
    bool _isTrapped = false;
    bool _hasArrived = false;
};

} // namespace cellblock
