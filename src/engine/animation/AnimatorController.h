#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

class Content;
class DataNode;
struct Clip;
struct Rig;

/// Which clips an animator shows for which values; docs/content.md gives the form.
struct AnimatorController
{
    static constexpr std::string_view FOLDER = "animators";

    /// A clip, with the bone of each of its tracks. Without a clip it leaves the pose as it is.
    struct Motion
    {
        const Clip* Source = nullptr;
        std::vector<int> Bones;
    };

    struct Step
    {
        float Threshold = 0;
        Motion Shown;
    };

    /// Blends the two steps on either side of a float's value, over the layers before it.
    struct Layer
    {
        std::string Float;
        float Weight = 1;
        std::vector<Step> Steps;
    };

    /// Plays over all layers: once, or for good if its clip loops.
    struct Trigger
    {
        std::string Name;
        Motion Shown;
    };

    const Rig* Skeleton = nullptr;
    std::vector<Layer> Layers;
    std::vector<Trigger> Triggers;

    AnimatorController(const DataNode& data, Content& content);
};

} // namespace cellblock
