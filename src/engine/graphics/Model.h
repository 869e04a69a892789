#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Primitive.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

class Content;
class DataNode;
struct Rig;

/// One primitive of a model, in its place and colour.
struct ModelPart
{
    Primitive Form;
    Mat4 Placement{1};
    Color Paint;

    /// The name by which a palette can replace the colour; empty for a literal one.
    std::string ColorName;
    float Gloss = 0.1f;

    /// The width of the dark line round the part.
    float Outline = 0;
    bool Unlit = false;
    int Bone = 0;
};

/// A thing to draw, composed of primitives; docs/content.md gives the form. It holds no triangles: those are made when
/// it is first drawn.
struct Model
{
    static constexpr std::string_view FOLDER = "models";
    static constexpr std::size_t MAX_VARIED = 3;

    /// A named colour that differs from one individual to the next.
    struct VariedColor
    {
        std::string Name;
        std::vector<Color> Choices;
    };

    std::vector<ModelPart> Parts;
    std::vector<VariedColor> Varied;

    /// Each individual also wears one of these, such as a haircut.
    std::vector<const Model*> Extras;

    /// Drawn flat on the floor under a figure.
    const Model* Shadow = nullptr;
    const Rig* Skeleton = nullptr;

    Model(const DataNode& data, Content& content);
};

} // namespace cellblock
