#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/base/RealTimeWaits.h"
#include "engine/container/Container.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <memory>

namespace cellblock
{

class AnimationWorld;
class Content;
class Navigation;
class Physics;
class GraphicsWorld;
class Scene;
class Tweener;
class UiSystem;

/// What the host decides about a run.
struct EngineSetup
{
    std::uint64_t Seed = 1;
    CalendarTime StartTime;
    Screen Surface;
};

/// The platform under one game. It is driven from outside, one frame at a time, and needs no window.
class Engine
{
public:
    /// Services deliver their answers here. Raised once a frame, in its first step, also while the clock is suspended.
    Event<> OnServices;

    /// The game's tick, in every step of a frame while the clock is not suspended.
    Event<> OnTick;

    explicit Engine(Content& content, const EngineSetup& setup = {});
    ~Engine();

    /// Runs one frame that took `seconds` of real time, in as many steps as its game time needs (see Clock).
    void Step(float seconds);

    Content& GetContent() { return _content; }
    Log& GetLog() { return _log; }
    Clock& GetClock() { return _clock; }
    RandomSource& GetRandom() { return _random; }
    Input& GetInput() { return _input; }
    Screen& GetScreen() { return _screen; }
    RealTimeWaits& Waits() { return _waits; }
    Container& GetContainer() { return _container; }
    Scene& GetScene() { return *_scene; }
    UiSystem& GetUi() { return *_ui; }
    Physics& GetPhysics() { return *_physics; }
    Navigation& GetNavigation() { return *_navigation; }
    GraphicsWorld& Graphics() { return *_graphics; }
    AnimationWorld& Animations() { return *_animations; }
    Tweener& Tweens() { return *_tweener; }

private:
    Content& _content;
    Log _log;
    Clock _clock;
    RandomSource _random;
    Input _input;
    Screen _screen;
    RealTimeWaits _waits;
    std::unique_ptr<Physics> _physics;
    std::unique_ptr<Navigation> _navigation;
    std::unique_ptr<GraphicsWorld> _graphics;
    std::unique_ptr<AnimationWorld> _animations;
    std::unique_ptr<Tweener> _tweener;
    std::unique_ptr<UiSystem> _ui;
    Container _container{*this};
    std::unique_ptr<Scene> _scene;
};

} // namespace cellblock
