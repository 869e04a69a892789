/*
 * Reads keyframed tracks and named events from data, samples the curves, and finds the events that
 * a span of playback passes. The constructor leaves keys in rising order and Length above zero,
 * and the playback methods rely on this without checking again. TimeAt wraps or caps elapsed
 * seconds to a time within the clip, whereas SendEvents works on the unwrapped seconds.
 */
#include "engine/animation/Clip.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

#include <charconv>

namespace cellblock
{

namespace
{

constexpr float MIN_LENGTH = 0.01f;

/// Either one value that holds throughout, or values by their times: `{"0": [0, 0, 0], "0.5": [0, 90, 0]}`.
KeyCurve ReadCurve(Fields& fields, std::string_view name)
{
    std::optional<DataNode> node;
    fields.Optional(name, node);
    if (!node)
        return {};

    Content& content = *fields.Context().Assets;
    if (!node->IsObject())
        return {{{0, ReadAs<Vec3>(*node, content)}}};

    KeyCurve curve;
    for (const auto& [text, value] : node->Members())
    {
        float time = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
        // The whole key must parse, so "0.5s" fails, and from_chars accepts "inf" and "nan", hence
        // the finite test. Times that rise strictly keep At from dividing by zero.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(time) ||
            (curve && time <= curve.Keys.back().Time))
        {
            value.Fail("expected a time later than the key before");
        }
        curve.Keys.push_back({time, ReadAs<Vec3>(value, content)});
    }
    return curve;
}

Clip::Track ReadTrack(std::string_view target, const DataNode& node, Content& content)
{
    Fields fields({&node, 1}, {&content});
    Clip::Track track{std::string(target), ReadCurve(fields, "position"), ReadCurve(fields, "rotation"),
                      ReadCurve(fields, "scale")};
    fields.RejectUnknown();
    return track;
}

} // namespace

Vec3 KeyCurve::At(float time, bool linear) const
{
    // Finds the first key later than `time`; before the first key, or from the last one on, that
    // key's value holds. The curve needs at least one key, or `next` would point at nothing.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;

    const Key& last = *(next - 1);
    if (next == Keys.end())
        return last.Value;

    const float share = (time - last.Time) / (next->Time - last.Time);
    // With keys at 0 and 0.5, time 0.125 gives a share of 0.25, which easing turns into about
    // 0.156.
    return glm::mix(last.Value, next->Value, linear ? share : glm::smoothstep(0.0f, 1.0f, share));
}

Clip::Clip(const DataNode& data, Content& content)
{
    Fields fields({&data, 1}, {&content});
    std::optional<DataNode> events;
    fields.Optional("length", Length);
    fields.Optional("loop", Loop);
    fields.Optional("linear", Linear);
    fields.Optional("lying", Lying);
    const DataNode tracks = fields.Required("tracks");
    fields.Optional("events", events);
    fields.Check(Length >= MIN_LENGTH, "length", "the clip is too short");
    fields.RejectUnknown();

    for (const auto& [target, track] : tracks.Members())
        Tracks.push_back(ReadTrack(target, track, content));
    for (const auto& [name, time] : events ? events->Members() : std::vector<DataNode::Member>())
    {
        Events.push_back({ReadAs<float>(time, content), std::string(name)});
        if (Events.back().Time < 0 || Events.back().Time > Length)
            time.Fail("the event lies outside the clip");
    }
    // Events at the same time keep the order of the data.
    std::ranges::stable_sort(Events, {}, &NamedEvent::Time);
}

float Clip::TimeAt(double elapsed) const
{
    return static_cast<float>(Loop ? std::fmod(elapsed, Length) : std::min<double>(elapsed, Length));
}

void Clip::SendEvents(double from, double to, SceneObject& listener) const
{
    if (Events.empty())
        return;

    // An event at the very end of a round falls into the start of the next.
    const long firstRound = Loop ? std::max(0L, static_cast<long>(from / Length) - 1) : 0;
    const long lastRound = Loop ? static_cast<long>(to / Length) : 0;
    for (long round = firstRound; round <= lastRound; ++round)
    {
        for (const NamedEvent& event : Events)
        {
            // With Length 2 and an event at 2, a span from 4 starts at round 1, where 1 * 2 + 2 =
            // 4 is sent.
            const double time = static_cast<double>(round) * Length + event.Time;
            // Index and size are looked up anew for each component, since a handler may change the
            // list.
            for (std::size_t i = 0; time >= from && time < to && i < listener.Components().size(); ++i)
            {
                Component& component = *listener.Components()[i];
                component.GetLog().Guard([&] { component.OnAnimationEvent(event.Name); });
            }
        }
    }
}

} // namespace cellblock
