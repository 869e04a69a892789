#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cellblock
{

class DataNode;
struct Clip;

/// Plays clips on the transforms of its object and of those below, one clip at a time. Of two animations that key the
/// same object, the one started later wins.
class Animation final : public Component
{
public:
    /// Plays the default clip from its start, unless it is playing already.
    void Play();
    void Play(std::string_view clipName);

    /// Leaves the objects as they stand.
    void Stop();

    /// Puts the objects into the first pose of the clip played last.
    void Rewind();
    bool IsPlaying() const { return _playing; }

    /// Moves on by `deltaTime` seconds. The engine calls it every frame while a clip plays.
    void Advance(float deltaTime);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct BoundClip
    {
        std::string Name;
        const Clip* Source = nullptr;
        std::vector<SceneObject*> Targets;
    };

    void Bind(std::string_view name, const DataNode& clipName, Fields& fields);
    void Start(const BoundClip& clip);
    void ApplyPose() const;

    /// The first is the default.
    std::vector<BoundClip> _clips;
    const BoundClip* _current = nullptr;
    double _elapsed = 0;
    bool _playing = false;
    bool _playOnEnable = false;
};

} // namespace cellblock
