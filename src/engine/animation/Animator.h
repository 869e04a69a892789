#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cellblock
{

struct Pose;

/// Poses a figure by floats, layer weights and triggers. It only keeps those values; the bones are worked out when the
/// figure is drawn. Names and layers that its controller does not use are ignored, and read as 0.
class Animator final : public Component
{
public:
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    /// The events of the trigger's clip go to the components of this object.
    void SetTrigger(std::string_view name);

    Pose CurrentPose() const;

    /// Moves a trigger's clip on. The engine calls it every frame while one plays.
    void Advance(float deltaTime);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerState
    {
        float Value = 0;
        float Weight = 1;

        /// When the value last leapt, and from where: the pose fades over instead of leaping too.
        double LeapTime = -1;
        float ValueBeforeLeap = 0;

        /// When the value last left 0, which is where the clips of an upper layer start.
        double StartTime = 0;
    };

    double Now() const;
    void ApplyLayer(std::size_t index, Pose& pose) const;
    void ApplyTrigger(Pose& pose) const;
    void EndTrigger();

    const AnimatorController* _controller = nullptr;
    std::vector<LayerState> _layers;
    const AnimatorController::Motion* _held = nullptr;
    const AnimatorController::Motion* _triggered = nullptr;
    double _triggerElapsed = 0;

    /// Keeps a crowd from moving in step.
    float _phase = 0;
};

} // namespace cellblock
