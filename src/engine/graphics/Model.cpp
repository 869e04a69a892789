/*
 * Builds a model from its data node as a flat list of placed and painted parts. The constructor
 * gathers what it takes over from another model, then colours and rig, and only then hands the
 * nested parts to a reader that works by recursion. Each node becomes a shape, a copy of another
 * model's parts or a group; the result is placed, then multiplied, and goes up to the group around
 * it, which places it in turn. Style runs the other way, from the group down to its members.
 */
#include "engine/graphics/Model.h"

#include "engine/animation/Rig.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/PrimitiveReader.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace cellblock
{

namespace
{

using Parts = std::vector<ModelPart>;

constexpr std::size_t MAX_PARTS = 50'000;

/// The colours that every model can name.
struct SharedPalette
{
    static constexpr std::string_view FOLDER = "palettes";

    Palette Named;

    SharedPalette(const DataNode& data, Content& content) : Named(ReadAs<Palette>(data, content)) {}
};

/// Turns the nested parts of a file into a flat list.
class PartReader
{
public:
    // Keeps no copies: the content, the palette and the rig have to outlive the reader.
    PartReader(Content& content, const Palette& colors, const Rig* rig) : _context{&content}, _colors(colors), _rig(rig)
    {
    }

    /// `style` holds what the parts take from the group they are in.
    Parts ReadList(const DataNode& list, const ModelPart& style) const
    {
        Parts parts;
        for (const DataNode& node : list.Items())
        {
            const Parts more = ReadPart(node, style);
            parts.insert(parts.end(), more.begin(), more.end());
        }
        return parts;
    }

    void ReadStyle(Fields& fields, ModelPart& style) const
    {
        if (const auto color = Take(fields, "color"))
            Paint(*color, style);
        if (const auto bone = Take(fields, "bone"))
        {
            if (!_rig)
                bone->Fail("the model has no rig");
            style.Bone = _rig->IndexOf(bone->AsText(), *bone);
        }
        fields.Optional("gloss", style.Gloss);
        fields.Optional("outline", style.Outline);
        fields.Optional("unlit", style.Unlit);
    }

private:
    static std::optional<DataNode> Take(Fields& fields, std::string_view name)
    {
        std::optional<DataNode> node;
        fields.Optional(name, node);
        return node;
    }

    // Takes the style by value, so what a part sets reaches its own members but not its siblings.
    Parts ReadPart(const DataNode& node, ModelPart style) const
    {
        Fields fields({&node, 1}, _context);
        ReadStyle(fields, style);

        Parts parts;
        float depth = 0;
        if (const auto shape = ReadPrimitive(fields))
        {
            style.Form = shape->Form;
            style.Placement = shape->Placement;
            depth = shape->Depth;
            parts = {style};
        }
        else if (const auto name = Take(fields, "model"))
            parts = Include(*name, fields, style);
        else if (const auto group = Take(fields, "parts"))
            parts = ReadList(*group, style);
        else
            node.Fail("expected a shape, a model or parts");

        // Placed before it is multiplied, so that a ring turns its copies about the group's
        // origin, at the distance set by "at".
        Place(fields, depth, parts);
        Multiply(fields, parts);
        fields.RejectUnknown();
        return parts;
    }

    Parts Include(const DataNode& name, Fields& fields, const ModelPart& style) const
    {
        const Model& model = _context.Assets->Load<Model>(name);
        if (model.Skeleton && _rig && model.Skeleton != _rig)
            name.Fail("that model has another rig");

        Parts parts = model.Parts;
        const auto colors = Take(fields, "colors");
        // A name is looked up in the colours given here, then in the including model's palette;
        // failing both, the part keeps its paint.
        for (ModelPart& part : parts)
        {
            if (const auto given = colors ? colors->Find(part.ColorName) : std::nullopt)
                Paint(*given, part);
            else if (const auto own = _colors.Colors.find(part.ColorName); own != _colors.Colors.end())
                part.Paint = own->second;
            // Bones carry over only where both models have the rig; otherwise the whole model
            // rides on the bone set here or by the group.
            if (!model.Skeleton || !_rig)
                part.Bone = style.Bone;
            // The greater outline wins, while gloss and unlit stay as the included model has them.
            part.Outline = std::max(part.Outline, style.Outline);
        }
        return parts;
    }

    void Paint(const DataNode& color, ModelPart& part) const
    {
        const std::string& name = color.AsText();
        // A literal colour, with "#", leaves no name by which an including model could replace it.
        part.ColorName = name.starts_with('#') ? "" : name;
        if (part.ColorName.empty())
            return Read(color, _context, part.Paint);

        // The shared palette is loaded only for a name the model lacks; where there is no such
        // file, the search below fails with the message for an unknown colour.
        const Palette& palette = _colors.Colors.contains(name) || !_context.Assets->Exists("palettes/shared.json")
                                     ? _colors
                                     : _context.Assets->Load<SharedPalette>("shared").Named;
        const auto found = palette.Colors.find(name);
        if (found == palette.Colors.end())
            color.Fail(fmt::format("there is no colour \"{}\"", name));
        part.Paint = found->second;
    }

    static void Transform(Parts& parts, const Mat4& matrix)
    {
        for (ModelPart& part : parts)
            part.Placement = matrix * part.Placement;
    }

    static void Place(Fields& fields, float depth, Parts& parts)
    {
        Vec3 at;
        std::optional<Vec3> on;
        Quat turn = NO_ROTATION;
        Vec3 scale{1};
        fields.Optional("at", at);
        fields.Optional("on", on);
        fields.Optional("turn", turn);
        fields.Optional("scale", scale);
        fields.Check(scale.x * scale.y * scale.z != 0, "scale", "a part cannot be scaled to nothing");

        const Mat4 placed = glm::scale(glm::translate(Mat4(1), on.value_or(at)) * glm::mat4_cast(turn), scale);
        // The lift for "on" comes before scale, turn and move, along the part's own up axis: a
        // depth of 0.5 scaled by 2 raises it by 1.
        Transform(parts, glm::translate(placed, UP * (on ? depth : 0)));
    }

    /// Adds the copies that "ring", "repeat" and "mirror" ask for, in that order.
    void Multiply(Fields& fields, Parts& parts) const
    {
        if (const auto ring = Take(fields, "ring"))
        {
            const int count = ring->AsInt();
            Repeat(*ring, count, glm::mat4_cast(FromYaw(360.0f / static_cast<float>(count))), parts);
        }
        if (const auto repeat = Take(fields, "repeat"))
        {
            const std::vector<DataNode> items = repeat->Items();
            // A single row or a list of rows, each multiplying what the last one left: counts of 3
            // and 2 make 6 parts of one.
            for (const DataNode& row : !items.empty() && items[0].IsList() ? items : std::vector{*repeat})
            {
                const auto values = ReadAs<Vec4>(row, *_context.Assets);
                // Clamped before the cast, as a float beyond the range of int has no defined
                // result.
                const int count = static_cast<int>(glm::clamp(values.x, 0.0f, float{MAX_PARTS}));
                Repeat(row, count, glm::translate(Mat4(1), {values.y, values.z, values.w}), parts);
            }
        }
        if (const auto mirror = Take(fields, "mirror"))
        {
            const std::string& axes = mirror->AsText();
            if (axes != "x" && axes != "z" && axes != "xz")
                mirror->Fail("expected x, z or xz");
            for (const char axis : axes)
                Mirror(*mirror, axis, parts);
        }
    }

    static void Repeat(const DataNode& place, int count, const Mat4& step, Parts& parts)
    {
        if (count < 1 || parts.size() * static_cast<std::size_t>(count) > MAX_PARTS)
            place.Fail("too few or too many copies");

        Parts copy = parts;
        for (int i = 1; i < count; ++i)
        {
            // The copy moves on from where it last was, so the third stands two steps from the
            // original.
            Transform(copy, step);
            parts.insert(parts.end(), copy.begin(), copy.end());
        }
    }

    /// The mirror image of a part on a bone "…L" rides on "…R".
    void Mirror(const DataNode& place, char axis, Parts& parts) const
    {
        const std::size_t originals = parts.size();
        // A count of two applies the step once and puts the mirror images behind the originals.
        // For "xz" the second pass doubles the first one's result: one part becomes four.
        Repeat(place, 2, glm::scale(Mat4(1), axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)), parts);
        // Only x swaps left and right, and only the new half changes its bones.
        for (std::size_t i = originals; _rig && axis == 'x' && i < parts.size(); ++i)
        {
            const std::string& bone = _rig->Bones[parts[i].Bone].Name;
            if (bone.ends_with('L'))
                parts[i].Bone = _rig->IndexOf(bone.substr(0, bone.size() - 1) + 'R', place);
        }
    }

    ReadContext _context;
    const Palette& _colors;
    const Rig* _rig;
};

std::vector<Model::VariedColor> ReadVaried(const DataNode& node, Content& content)
{
    std::vector<Model::VariedColor> varied;
    for (const auto& [name, choices] : node.Members())
    {
        varied.push_back({std::string(name), ReadAs<std::vector<Color>>(choices, content)});
        // At least one choice is needed, as the constructor takes the first of each.
        if (varied.back().Choices.empty() || varied.size() > Model::MAX_VARIED)
            choices.Fail(fmt::format("expected up to {} names, each with some colours", Model::MAX_VARIED));
    }
    return varied;
}

} // namespace

Model::Model(const DataNode& data, Content& content)
{
    Fields fields({&data, 1}, {&content});
    const Model* base = nullptr;
    fields.Optional("like", base);
    if (base)
    {
        // The parts are not taken over and must be given; a "varied" list below replaces this one
        // as a whole.
        Varied = base->Varied;
        Extras = base->Extras;
        Shadow = base->Shadow;
        Skeleton = base->Skeleton;
    }

    Palette colors;
    std::optional<DataNode> varied;
    fields.Optional("colors", colors);
    fields.Optional("varied", varied);
    fields.Optional("extras", Extras);
    fields.Optional("shadow", Shadow);
    fields.Optional("rig", Skeleton);
    const DataNode parts = fields.Required("parts");

    if (varied)
        Varied = ReadVaried(*varied, content);
    // A varied name becomes a colour that parts can use, with its first choice; a colour already
    // given under that name stays.
    for (const VariedColor& color : Varied)
        colors.Colors.emplace(color.Name, color.Choices.front());

    const PartReader reader(content, colors, Skeleton);
    ModelPart style;
    // Needs the rig for a bone and the full palette for a colour, hence after both.
    reader.ReadStyle(fields, style);
    Parts = reader.ReadList(parts, style);
    fields.RejectUnknown();
}

} // namespace cellblock
