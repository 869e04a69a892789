/*
 * Turns a controller's data into layers of clips by threshold and triggers by name, with each clip
 * track already matched to a bone of the rig. The constructor reads the rig first, since ReadLayer
 * and ReadMotion look up bones in it, then walks the layers and the triggers. A bad entry is
 * reported at its own node.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/data/Fields.h"

namespace cellblock
{

namespace
{

AnimatorController::Motion ReadMotion(const DataNode& clipName, const Rig& rig, Content& content)
{
    AnimatorController::Motion motion{ReadAs<const Clip*>(clipName, content)};
    // Bones runs parallel to the clip's Tracks: Bones[i] is the bone that Tracks[i] moves. A null
    // clip skips the loop and leaves the list empty.
    for (std::size_t i = 0; motion.Source && i < motion.Source->Tracks.size(); ++i)
        motion.Bones.push_back(rig.IndexOf(motion.Source->Tracks[i].Target, clipName));
    return motion;
}

AnimatorController::Layer ReadLayer(const DataNode& node, const Rig& rig, Content& content)
{
    Fields fields({&node, 1}, {&content});
    AnimatorController::Layer layer;
    fields.Optional("float", layer.Float);
    fields.Optional("weight", layer.Weight);
    const DataNode steps = fields.Required("steps");
    fields.RejectUnknown();

    for (const DataNode& step : steps.Items())
    {
        const std::vector<DataNode> pair = step.Items();
        // Thresholds must rise strictly, so 0, 1, 1 fails at the third step. The size test comes
        // first because pair[0] needs an entry.
        if (pair.size() != 2 ||
            (!layer.Steps.empty() && ReadAs<float>(pair[0], content) <= layer.Steps.back().Threshold))
            step.Fail("expected a value above that of the step before, and a clip");
        layer.Steps.push_back({ReadAs<float>(pair[0], content), ReadMotion(pair[1], rig, content)});
    }
    fields.Check(!layer.Steps.empty(), "steps", "the list is empty");
    return layer;
}

} // namespace

AnimatorController::AnimatorController(const DataNode& data, Content& content)
{
    Fields fields({&data, 1}, {&content});
    std::optional<DataNode> triggers;
    fields.Required("rig", Skeleton);
    const DataNode layers = fields.Required("layers");
    fields.Optional("triggers", triggers);
    fields.RejectUnknown();

    for (const DataNode& layer : layers.Items())
        Layers.push_back(ReadLayer(layer, *Skeleton, content));
    for (const auto& [name, clip] : triggers ? triggers->Members() : std::vector<DataNode::Member>())
    {
        Triggers.push_back({std::string(name), ReadMotion(clip, *Skeleton, content)});
        // Unlike a layer's step, a trigger must have a clip.
        if (!Triggers.back().Shown.Source)
            clip.Fail("expected a clip");
    }
}

} // namespace cellblock
