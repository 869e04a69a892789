/*
 * Plays keyed clips by writing local transforms straight onto the objects they name. Describe
 * binds each clip's tracks to their objects once, so playing needs no lookup. Start makes a bound
 * clip current and enters the component in the AnimationWorld, which then calls Advance until Stop
 * takes it out. _playing is true exactly while the component is listed there, so it is neither
 * added nor removed twice.
 */
#include "engine/animation/Animation.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/animation/Clip.h"
#include "engine/scene/References.h"

#include <fmt/format.h>

namespace cellblock
{

void Animation::Play()
{
    if (!_clips.empty())
        Start(_clips.front());
}

void Animation::Play(std::string_view clipName)
{
    const auto clip = std::ranges::find(_clips, clipName, &BoundClip::Name);
    if (clip == _clips.end())
        GetLog().Error(fmt::format("{} has no clip \"{}\"", Object().Path(), clipName));
    else
        Start(*clip);
}

void Animation::Start(const BoundClip& clip)
{
    // A disabled component ignores the request. Asking for the clip already playing does not
    // restart it, while another clip replaces it from its start.
    if (!IsActiveAndEnabled() || (_playing && _current == &clip))
        return;

    Stop();
    _current = &clip;
    _elapsed = 0;
    _playing = true;
    GetEngine().Animations().Add(*this);
}

void Animation::Stop()
{
    if (std::exchange(_playing, false))
        GetEngine().Animations().Remove(*this);
}

void Animation::Rewind()
{
    // Works on a stopped animation too, which takes the pose but stays stopped. If no clip was
    // ever started, there is nothing to pose.
    _elapsed = 0;
    if (_current)
        ApplyPose();
}

void Animation::Advance(float deltaTime)
{
    const Clip& clip = *_current->Source;
    const double from = _elapsed;
    _elapsed += deltaTime;
    ApplyPose();

    // It stops first, so that the handler of a last event can play it again.
    if (!clip.Loop && _elapsed > clip.Length)
        Stop();
    // The events due are those of the stretch just covered. With a length of 1, a step from 0.95
    // to 1.05 stops the clip and still sends what lies in that last stretch.
    clip.SendEvents(from, _elapsed, Object());
}

void Animation::ApplyPose() const
{
    const Clip& clip = *_current->Source;
    const float time = clip.TimeAt(_elapsed);
    for (std::size_t i = 0; i < clip.Tracks.size(); ++i)
    {
        const Clip::Track& track = clip.Tracks[i];
        // Targets runs parallel to the clip's tracks. A track without position, rotation or scale
        // keys leaves that part of the object alone.
        SceneObject& target = *_current->Targets[i];
        if (track.Position)
            target.SetLocalPosition(track.Position.At(time, clip.Linear));
        if (track.Rotation)
            target.SetLocalRotation(FromEuler(track.Rotation.At(time, clip.Linear)));
        if (track.Scale)
            target.SetLocalScale(track.Scale.At(time, clip.Linear));
    }
}

void Animation::Describe(Fields& fields)
{
    std::optional<DataNode> clip;
    std::optional<DataNode> clips;
    fields.Optional("clip", clip);
    fields.Optional("clips", clips);
    fields.Optional("playOnEnable", _playOnEnable);

    // Bound before the named ones, so that it is the default when both fields are given.
    if (clip)
        Bind(clip->AsText(), *clip, fields);
    for (const auto& [name, file] : clips ? clips->Members() : std::vector<DataNode::Member>())
        Bind(name, file, fields);
}

void Animation::Bind(std::string_view name, const DataNode& clipName, Fields& fields)
{
    // Growing the vector can move its elements, and _current points into it, so all clips must be
    // bound before one is started.
    BoundClip& bound = _clips.emplace_back(std::string(name), &fields.Context().Assets->Load<Clip>(clipName));
    for (const Clip::Track& track : bound.Source->Tracks)
    {
        bound.Targets.push_back(Object().Find(track.Target));
        // ApplyPose dereferences the targets unchecked, so a missing one has to be caught here.
        if (!bound.Targets.back())
            clipName.Fail(fmt::format("the clip keys \"{}\", which is not there", track.Target));
    }
}

void Animation::OnEnable()
{
    if (_playOnEnable)
        Play();
}

} // namespace cellblock
