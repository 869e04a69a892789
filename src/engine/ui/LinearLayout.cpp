/*
 * Sets the shown children one after another along the chosen axis. Arrange first sums their
 * lengths, then resizes its own rectangle if it is to fit, and last places the children in that
 * new room.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"

namespace cellblock
{

namespace
{

template <class Visit>
void ForEachShown(const SceneObject& parent, const Visit& visit)
{
    for (SceneObject* child : parent.Children())
    {
        if (auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr)
            visit(*rect);
    }
}

} // namespace

void LinearLayout::Describe(Fields& fields)
{
    Layout::Describe(fields);
    fields.Optional("axis", _axis);
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
    fields.Optional("fit", _fit);
    fields.Optional("limit", _limit);
    fields.Check(_axis != Axis::Z, "axis", "must be X or Y");
}

void LinearLayout::Arrange()
{
    const int axis = static_cast<int>(_axis);
    float length = 0;
    ForEachShown(Object(), [&](const RectTransform& child) { length += child.Size()[axis] + _spacing; });
    // Takes off the spacing after the last child: three children of 40 with spacing 10 and padding
    // 5 give 150 - 10 + 10 = 150. With no child only the padding is left.
    length = std::max(length - _spacing, 0.0f) + 2 * _padding;

    if (_fit)
    {
        Vec2 size = UiRect().Size();
        size[axis] = std::min(length, _limit);
        UiRect().SetSize(size);
    }

    const Rect room = UiRect().LocalRect();
    float offset = (room.Size[axis] - length) * _align + _padding;
    ForEachShown(Object(), [&](const RectTransform& child) {
        const Rect own = child.LocalRect();
        Vec3 position = child.Object().LocalPosition();
        // A column starts at the top edge and goes down, as y points up. Taking off the child's
        // own edge gives the place of its pivot.
        position[axis] = _axis == Axis::X ? room.Min.x + offset - own.Min.x : room.Max().y - offset - own.Max().y;
        child.Object().SetLocalPosition(position);
        offset += own.Size[axis] + _spacing;
    });
}

} // namespace cellblock
