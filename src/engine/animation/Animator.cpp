/*
 * Works out a figure's pose on demand from the values set on it. The setters only store values,
 * weights and times; CurrentPose blends the layers from the bottom up and lays the held and the
 * triggered motion on top. Only a trigger's clip that does not loop needs Advance, so the animator
 * is listed in the AnimationWorld exactly while _triggered is set. _layers runs parallel to the
 * controller's layers and is empty without a controller.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Pose.h"
#include "engine/data/Fields.h"

namespace cellblock
{

namespace
{

constexpr float LEAP = 0.15f;
constexpr float FADE_TIME = 0.15f;

// Overwrites only what the clip keys, on a copy, so that every other joint keeps the pose from
// below.
Pose WithMotion(Pose pose, const AnimatorController::Motion& motion, double elapsed)
{
    if (!motion.Source)
        return pose;

    const Clip& clip = *motion.Source;
    const float time = clip.TimeAt(elapsed);
    for (std::size_t i = 0; i < clip.Tracks.size(); ++i)
    {
        const Clip::Track& track = clip.Tracks[i];
        Pose::Joint& joint = pose.Joints[motion.Bones[i]];
        if (track.Position)
            joint.Offset = track.Position.At(time, clip.Linear);
        if (track.Rotation)
            joint.Angles = track.Rotation.At(time, clip.Linear);
        if (track.Scale)
            joint.Scale = track.Scale.At(time, clip.Linear);
    }
    pose.Lying = clip.Lying ? 1 : pose.Lying;
    return pose;
}

// Blends the two steps around the value: with thresholds 0, 1 and 2, a value of 1.25 shows the
// step at 1 with a quarter of the step at 2. Below the first threshold or from the last one on, a
// single step shows alone. The steps must be sorted by threshold, and there must be at least one.
Pose WithLayer(const Pose& below, const AnimatorController::Layer& layer, float value, double elapsed)
{
    const auto next = std::ranges::upper_bound(layer.Steps, value, {}, &AnimatorController::Step::Threshold);
    const auto last = next == layer.Steps.begin() ? next : next - 1;
    Pose pose = WithMotion(below, last->Shown, elapsed);
    if (next != layer.Steps.end() && value > last->Threshold)
    {
        const float share = (value - last->Threshold) / (next->Threshold - last->Threshold);
        pose.BlendTowards(WithMotion(below, next->Shown, elapsed), share);
    }
    return pose;
}

} // namespace

void Animator::SetFloat(std::string_view name, float value)
{
    for (std::size_t i = 0; i < _layers.size(); ++i)
    {
        LayerState& layer = _layers[i];
        // One float may drive several layers, so the search goes on after a match. An unchanged
        // value leaves the times alone, so setting it again every frame restarts nothing.
        if (layer.Value == value || _controller->Layers[i].Float != name)
            continue;

        // A change from 0.5 to 0.6 shows at once, while one from 0 to 1 fades over from the old
        // value.
        if (std::abs(value - layer.Value) > LEAP)
        {
            layer.LeapTime = Now();
            layer.ValueBeforeLeap = layer.Value;
        }
        if (layer.Value == 0)
            layer.StartTime = Now();
        layer.Value = value;
    }
}

float Animator::GetFloat(std::string_view name) const
{
    for (std::size_t i = 0; i < _layers.size(); ++i)
    {
        if (_controller->Layers[i].Float == name)
            return _layers[i].Value;
    }
    return 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer >= 0 && layer < std::ssize(_layers))
        _layers[layer].Weight = weight;
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < std::ssize(_layers) ? _layers[layer].Weight : 0;
}

void Animator::SetTrigger(std::string_view name)
{
    if (!_controller)
        return;
    const auto trigger = std::ranges::find(_controller->Triggers, name, &AnimatorController::Trigger::Name);
    if (trigger == _controller->Triggers.end())
        return;

    // A looping clip has no end, so it is held until another looping trigger replaces it, and it
    // needs no Advance. Any other clip plays once, and setting its trigger again restarts it.
    if (trigger->Shown.Source->Loop)
    {
        _held = &trigger->Shown;
    }
    else if (IsActiveAndEnabled())
    {
        // Leaves the world's list first, so that a trigger set during another does not list the
        // animator twice.
        EndTrigger();
        _triggered = &trigger->Shown;
        _triggerElapsed = 0;
        GetEngine().Animations().Add(*this);
    }
}

void Animator::Advance(float deltaTime)
{
    const Clip& clip = *_triggered->Source;
    const double from = _triggerElapsed;
    _triggerElapsed += deltaTime;
    // Ends before the events are sent, so that a handler can set a new trigger without having it
    // ended here. The clip was fetched above because this clears _triggered.
    if (_triggerElapsed > clip.Length)
        EndTrigger();
    clip.SendEvents(from, _triggerElapsed, Object());
}

void Animator::EndTrigger()
{
    if (std::exchange(_triggered, nullptr))
        GetEngine().Animations().Remove(*this);
}

Pose Animator::CurrentPose() const
{
    Pose pose;
    for (std::size_t i = 0; i < _layers.size(); ++i)
    {
        if (_layers[i].Weight > 0)
            ApplyLayer(i, pose);
    }
    ApplyTrigger(pose);
    return pose;
}

void Animator::ApplyLayer(std::size_t index, Pose& pose) const
{
    const LayerState& state = _layers[index];
    const AnimatorController::Layer& layer = _controller->Layers[index];
    // The lowest layer runs on the clock, shifted by the figure's phase; the upper ones count from
    // when their value left 0.
    const double elapsed = index == 0 ? Now() + _phase : Now() - state.StartTime;
    Pose layered = WithLayer(pose, layer, state.Value, elapsed);

    // A third of the way through, 0.05 s after a leap, the old value's pose still has a share of
    // two thirds. The initial LeapTime of -1 lies far enough back that a new figure does not fade.
    const auto faded = static_cast<float>((Now() - state.LeapTime) / FADE_TIME);
    if (faded < 1)
        layered.BlendTowards(WithLayer(pose, layer, state.ValueBeforeLeap, elapsed), 1 - faded);
    pose.BlendTowards(layered, std::min(state.Weight, 1.0f));
}

void Animator::ApplyTrigger(Pose& pose) const
{
    if (_held)
        pose = WithMotion(pose, *_held, Now() + _phase);
    if (_triggered)
    {
        // Fades in and out by the distance to the nearer end. In a clip of 1 s, the share is 0.4
        // at 0.06 s, 1 in the middle and 0.2 at 0.97 s. A clip shorter than 0.3 s never reaches
        // its full share.
        const double fromEnds = std::min(_triggerElapsed, _triggered->Source->Length - _triggerElapsed);
        const float share = std::min(static_cast<float>(fromEnds) / FADE_TIME, 1.0f);
        pose.BlendTowards(WithMotion(pose, *_triggered, _triggerElapsed), share);
    }
}

void Animator::Describe(Fields& fields)
{
    fields.Optional("controller", _controller);
    // Comes before the floats are read, which need the layers to exist.
    for (std::size_t i = 0; _controller && i < _controller->Layers.size(); ++i)
        _layers.push_back({.Weight = _controller->Layers[i].Weight});

    std::optional<DataNode> floats;
    fields.Optional("floats", floats);
    for (const auto& [name, value] : floats ? floats->Members() : std::vector<DataNode::Member>())
    {
        const auto layer = _controller
                               ? std::ranges::find(_controller->Layers, name, &AnimatorController::Layer::Float) -
                                     _controller->Layers.begin()
                               : 0;
        // A name not found gives the index one past the last layer. Without a controller both
        // sides are 0, so any float given then fails as well.
        if (layer == std::ssize(_layers))
            value.Fail("the controller has no such float");
        _layers[layer].Value = static_cast<float>(value.AsNumber());
    }
}

void Animator::OnEnable()
{
    _phase = GetEngine().Animations().NextPhase();
}

void Animator::OnDisable()
{
    EndTrigger();
}

double Animator::Now() const
{
    return GetEngine().GetClock().Time();
}

} // namespace cellblock
