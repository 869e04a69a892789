/*
 * Reads the bones of a figure in the order of the data and finds them by name, for the rig itself
 * and for animators.
 */
#include "engine/animation/Rig.h"

#include "engine/data/Fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

Rig::Rig(const DataNode& data, Content& content)
{
    for (const auto& [name, node] : data.Members())
    {
        Fields fields({&node, 1}, {&content});
        Bone bone{std::string(name)};
        if (!Bones.empty())
        {
            std::string parent;
            fields.Required("parent", parent);
            // The search covers only the bones read so far, so a parent that comes later, or the
            // bone itself, is an error.
            bone.Parent = IndexOf(parent, node);
        }
        fields.Optional("pivot", bone.Pivot);
        fields.Optional("tilt", bone.Tilt);
        fields.Optional("glance", bone.Glance);
        fields.RejectUnknown();
        Bones.push_back(bone);
    }
    // Pose holds arrays of MAX_BONES entries and indexes them by bone.
    if (Bones.empty() || Bones.size() > MAX_BONES)
        data.Fail(fmt::format("expected 1 to {} bones", MAX_BONES));
}

int Rig::IndexOf(std::string_view name, const DataNode& place) const
{
    const auto bone = std::ranges::find(Bones, name, &Bone::Name);
    if (bone == Bones.end())
        place.Fail(fmt::format("there is no bone \"{}\"", name));
    return static_cast<int>(bone - Bones.begin());
}

} // namespace cellblock
