/*
 * Builds the parts of the platform under one game and drives them through each frame. The
 * constructor creates the worlds, registers their component types with the scene, and turns a
 * press on the scene into a ray for physics. Step begins the clock and input and routes the
 * pointer once, then runs as many steps of game time as the clock grants, and lays out the
 * interface at the end.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationWorld.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

Engine::Engine(Content& content, const EngineSetup& setup)
    : _content(content), _clock(setup.StartTime), _random(setup.Seed), _screen(setup.Surface)
{
    // The order matters: navigation is built from physics, and the component types can be
    // registered only once the scene exists.
    _physics = std::make_unique<Physics>();
    _navigation = std::make_unique<Navigation>(*_physics);
    _graphics = std::make_unique<GraphicsWorld>();
    _animations = std::make_unique<AnimationWorld>();
    _tweener = std::make_unique<Tweener>(_log);
    _ui = std::make_unique<UiSystem>(*this);
    _scene = std::make_unique<Scene>(_container, content);
    RegisterPhysicsComponents(_scene->Types());
    RegisterNavigationComponents(_scene->Types());
    RegisterGraphicsComponents(_scene->Types());
    RegisterAnimationComponents(_scene->Types());
    RegisterUiComponents(_scene->Types());

    _ui->OnScenePressed.Add([this](Vec2 point) {
        // Without a main camera there is no ray to cast, and the press is dropped.
        if (const Camera* camera = _graphics->MainCamera())
        {
            const Ray ray = camera->ScreenToRay(point);
            _physics->PressAlong(ray.Origin, ray.Direction);
        }
    });
}

// Defined here because unique_ptr needs the complete types to delete them. Members go in reverse
// order of declaration, so the scene goes first, while the worlds its components use still exist.
Engine::~Engine() = default;

void Engine::Step(float seconds)
{
    _clock.BeginFrame(seconds);
    _input.BeginFrame();
    _ui->RoutePointer();

    // What counts real seconds, or answers from outside, comes once a frame; what counts game time, in every step.
    for (bool isFirstStep = true; _clock.BeginStep(); isFirstStep = false)
    {
        const float deltaTime = _clock.DeltaTime();
        if (!isFirstStep)
            _input.EndFirstStep();
        _scene->StartComponents();

        // Figures are seen from where the camera frames what it follows; a scripted look elsewhere does not stretch
        // them.
        for (const FollowCamera* camera : _graphics->FollowCameras)
        {
            if (camera->Follow)
            {
                _physics->SeeFrom(camera->Follow->Position() + camera->Offset);
                break;
            }
        }
        _physics->Advance(deltaTime);

        if (isFirstStep)
        {
            // Takes the whole frame's real time, hence only in the first step: a frame of 0.05 s
            // run in three steps moves the waits on by 0.05 s, not 0.15 s.
            if (!_clock.Suspended)
                _waits.Advance(seconds, _log);
            _log.Guard([this] { OnServices.Raise(); });
        }
        if (!_clock.Suspended)
            _log.Guard([this] { OnTick.Raise(); });

        _navigation->Advance(deltaTime);
        _tweener->Advance(TweenClock::Scaled, deltaTime);
        _tweener->Advance(TweenClock::Unscaled, _clock.UnscaledDeltaTime());
        _animations->Advance(deltaTime);
        _graphics->AdvanceCameras(deltaTime);
        _scene->EndStep(deltaTime);
    }

    // After the last step, so that the layout takes in what all steps of the frame changed.
    _ui->UpdateLayout();
}

} // namespace cellblock
