#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

class Content;
class DataNode;
class SceneObject;

/// A vector that changes with time; without keys, a channel that its clip leaves alone.
struct KeyCurve
{
    struct Key
    {
        float Time = 0;
        Vec3 Value;
    };

    std::vector<Key> Keys;

    explicit operator bool() const { return !Keys.empty(); }
    Vec3 At(float time, bool linear) const;
};

/// Keyframes for some objects or bones, and named events; docs/content.md gives the form.
struct Clip
{
    static constexpr std::string_view FOLDER = "clips";

    struct Track
    {
        /// The path of an object, or the name of a bone.
        std::string Target;
        KeyCurve Position;
        KeyCurve Rotation;
        KeyCurve Scale;
    };

    struct NamedEvent
    {
        float Time = 0;
        std::string Name;
    };

    float Length = 1;
    bool Loop = false;

    /// Otherwise the motion eases out of one key and into the next.
    bool Linear = false;

    /// A figure that lies is not leant away from the camera, which would sink it into the floor.
    bool Lying = false;
    std::vector<Track> Tracks;
    std::vector<NamedEvent> Events;

    Clip(const DataNode& data, Content& content);

    /// Where in the clip a playback stands that has run for `elapsed` seconds.
    float TimeAt(double elapsed) const;

    /// Tells the components of `listener` of the events from `from` up to, but not at, `to` seconds of playback.
    void SendEvents(double from, double to, SceneObject& listener) const;
};

} // namespace cellblock
