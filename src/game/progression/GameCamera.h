#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/GameProgress.h"

#include <optional>

namespace cellblock
{

class AppEventProvider;
class Camera;
class FollowCamera;
class GameFlags;
class GameProgressFactory;
class PlayerInputSystem;
class PlayerView;
struct BalanceConfig;

/// The camera that follows the player, and its scripted moves, during which the player's input is off.
class GameCamera final : public Component, public IGameProgress
{
public:
    /// A move has reached its target, or is back.
    Event<> CameraMoved;

    void Describe(Fields& fields) override;
    void Construct() override;

    Camera& SceneCam() const { return *_sceneCam; }
    FollowCamera& VirtualCamera() const { return *_virtualCamera; }
    bool IsMoving() const { return _runningMoves > 0; }

    /// Flies to stand over the target, holds for `delay` seconds and flies back. With `needStartDelay` it also waits
    /// that long first. Moves that overlap return to the view from before the first.
    void TutorialMoveTo(const SceneObject& target, float delay, bool rotate = false, bool needStartDelay = false);
    void TutorialMoveTo(Vec3 position, float delay, bool needStartDelay = false);

    /// No more nudges for the tutorial after a move.
    void StopCheckTutorial() { _isCheck = false; }

    void Follow(SceneObject* target, bool lookAt);
    void LookAt(SceneObject* target);

    /// Swings round, then flies to a pose and stays there until ReturnCamera.
    void MoveTo(const SceneObject& cameraPoint);
    void ReturnCamera();

private:
    struct View
    {
        Vec3 Position;
        Vec3 Rotation;
        float FieldOfView = 0;
    };

    void OnLevelReady();
    void Nudge();
    void StartMove(Vec3 position, std::optional<Vec3> rotation, float delay, bool needStartDelay);
    void OnTargetShown();
    void OnReturned();
    Vec3 ShowingTheOfficerToo(Vec3 destination) const;
    View CurrentView() const;
    Tween FlyTo(const View& view, float duration, Ease ease);
    Tween Zoom(float fieldOfView, float duration);

    Inject<BalanceConfig> _balance{this};
    Inject<PlayerInputSystem> _input{this};
    Inject<PlayerView> _playerView{this};
    Inject<AppEventProvider> _appEventProvider{this};
    Inject<GameProgressFactory> _progress{this};
    Inject<GameFlags> _flags{this};

    FollowCamera* _virtualCamera = nullptr;
    Camera* _sceneCam = nullptr;
    GameProgress* _spawnProgress = nullptr;
    bool _isCheck = true;
    int _runningMoves = 0;

    /// Those of them that are not yet on their way back.
    int _outboundMoves = 0;
    View _lastView;
    View _comeBackView;
};

} // namespace cellblock
