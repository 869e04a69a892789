#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/container/Injectable.h"

#include <string>

namespace cellblock
{

class Engine;
class GameCamera;
class PlayerView;
class TargetArrow;
class TutorialSystem;

/// Watches the tutorial for what a person could not see: the officer or what a step points at under the interface.
/// It looks once a step has settled, when a scripted look reaches what it shows and when the camera is back. What is
/// off the screen is not covered, and what a step points at is judged only once it is wholly on the screen: until then
/// the arrows lead there, and the camera follows the officer. It only looks: nothing it does changes the game.
class Framing final : public Injectable
{
public:
    /// Share of a figure's rectangle that may lie under the interface, so that a brushed corner is no fault.
    static constexpr float MAX_COVERED = 0.1f;

    /// Seconds after a step starts, or the camera comes back, by which the camera has settled on the officer.
    static constexpr float SETTLE_TIME = 1.2f;

    /// Raised for each covered figure, once in each look.
    Event<const std::string&> OnCovered;

    /// Raised after each look, with a name for it.
    Event<const std::string&> OnLooked;

    explicit Framing(Container& container);

    /// To be called after every frame, with its length in game seconds and whether a window covers the game.
    void Check(float seconds, bool isWindowOpen);

    /// On the screen, the rectangle that a figure standing at `feet` and as tall as `height` is drawn within.
    static Rect Figure(Engine& engine, Vec3 feet, float height, float halfWidth);

    /// The share of a rectangle that the interface's covers hide.
    static float CoveredShare(Engine& engine, const Rect& figure);

private:
    void OnCameraMoved();
    void Look(const char* moment);
    void Judge(const char* who, const Rect& figure, const char* moment);
    bool IsWhollyOnScreen(const Rect& figure) const;

    Inject<GameCamera> _camera{this};
    Inject<PlayerView> _player{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<TutorialSystem> _tutorial{this};

    int _step = -1;
    float _sinceStep = 0;
    float _sinceBack = -1;
    bool _isWindowOpen = false;
};

} // namespace cellblock
