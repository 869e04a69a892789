#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/ResourceBubbleSetup.h"

#include <vector>

namespace cellblock
{

class AIUnit;
class AggressiveView;
class CarView;
class FloatingJoystick;
class GameCamera;
class LevelView;
class PrisonerSpawnPoint;
class RectTransform;
class TargetArrow;
class TutorialArrow;

/// The root of the game's scene, with the objects that systems need to find. The level is loaded under it. As it names
/// components of every folder, the composition defines how it is filled.
class SceneData final : public Component
{
public:
    /// The first prisoner of the tutorial.
    AIUnit* TutorialUnit = nullptr;

    void Describe(Fields& fields) override;

    /// Finds what stands in the level: the tutorial's car and the first spawner.
    void AdoptLevel(const LevelView& level);

    GameCamera* Camera() const { return _camera; }
    FloatingJoystick* Joystick() const { return _joystick; }
    CarView* Car() const { return _car; }
    AggressiveView* AggressiveView1() const { return _aggressiveView; }
    PrisonerSpawnPoint* SpawnPoint() const { return _prisonerSpawnPoint; }
    SceneObject* UI() const { return _ui; }
    SceneObject* WindowsOverlay() const { return _windowsOverlay; }
    SceneObject* WorldSpaceCanvas() const { return _worldSpaceCanvas; }
    const std::vector<ResourceBubbleSetup>& ResourceBubbleSetups() const { return _resourceBubbleSetups; }
    SceneObject* MaxText() const { return _maxText; }
    TutorialArrow* Arrow() const { return _tutorialArrow; }
    RectTransform* MainCanvas() const { return _mainCanvas; }
    TargetArrow* GetTargetArrow() const { return _targetArrow; }
    Vec3 ItemFocusOffset() const { return _itemFocusOffset; }

private:
    GameCamera* _camera = nullptr;
    FloatingJoystick* _joystick = nullptr;
    CarView* _car = nullptr;
    AggressiveView* _aggressiveView = nullptr;
    PrisonerSpawnPoint* _prisonerSpawnPoint = nullptr;
    SceneObject* _ui = nullptr;
    SceneObject* _windowsOverlay = nullptr;
    SceneObject* _worldSpaceCanvas = nullptr;
    std::vector<ResourceBubbleSetup> _resourceBubbleSetups;
    SceneObject* _maxText = nullptr;
    TutorialArrow* _tutorialArrow = nullptr;
    RectTransform* _mainCanvas = nullptr;
    TargetArrow* _targetArrow = nullptr;
    Vec3 _itemFocusOffset;
};

} // namespace cellblock
