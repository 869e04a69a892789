#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/container/Injectable.h"

#include "engine/ui/WorldLabels.h"

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

class Engine;
class GameCamera;
class PlayerView;
class TargetArrow;
class TutorialSystem;

/// Watches the tutorial for what a person could not see: the officer, what a step points at or a bubble or badge in the
/// world under the interface. It looks once a step has settled, when a scripted look reaches what it shows and when the
/// camera is back; after the tutorial, at the bubbles and badges every `LABEL_LOOK_EVERY` seconds. What is
/// off the screen is not covered, and what a step points at is judged only once it is wholly on the screen: until then
/// the arrows lead there, and the camera follows the officer. It only looks: nothing it does changes the game.
class Framing final : public Injectable
{
public:
    /// Share of a figure's rectangle that may lie under the interface, so that a brushed corner is no fault.
    static constexpr float MAX_COVERED = 0.1f;

    /// Seconds after a step starts, or the camera comes back, by which the camera has settled on the officer.
    static constexpr float SETTLE_TIME = 1.2f;

    /// Game seconds between two looks at the bubbles and badges once the tutorial is over.
    static constexpr float LABEL_LOOK_EVERY = 5;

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
    void JudgeLabels(const std::string& when);
    void Judge(std::string_view who, const Rect& figure, std::string_view when);
    bool IsWhollyOnScreen(const Rect& figure) const;

    Inject<GameCamera> _camera{this};
    Inject<PlayerView> _player{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<TutorialSystem> _tutorial{this};

    int _step = -1;
    float _sinceStep = 0;
    float _sinceBack = -1;
    float _sinceLabels = 0;
    bool _isWindowOpen = false;
    std::vector<WorldLabel> _labels;
    std::vector<Rect> _covers;
};

} // namespace cellblock
