/*
 * Works out where the canvases drawn over the scene appear on the screen, and how far to shift
 * those that the interface would hide. PlaceWorldLabels gathers one box per canvas from the
 * projected corners of its elements, placed by DrawnPlacement as they are drawn. It then asks
 * OutFromUnder for the least move and converts that into a world offset. Boxes, covers and moves
 * are in screen pixels; Offset is in world units.
 */
#include "engine/ui/WorldLabels.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Cover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <limits>

namespace cellblock
{

namespace
{

// Touching edges do not overlap; OutFromUnder relies on this, since it sets boxes flush against
// covers.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

bool IsUnderAny(const Rect& box, std::span<const Rect> covers)
{
    return std::ranges::any_of(covers, [&box](const Rect& cover) { return Overlap(box, cover); });
}

} // namespace

// The turn is about the canvas's own position, so its elements keep their places relative to each
// other. For a billboard it replaces the root's rotation with the camera's. For an upright canvas
// it undoes the parent's heading alone: a parent facing +x has a heading of 90 degrees, so the
// turn is -90 about UP. Without a camera a billboard is treated as if it were not one.
Mat4 DrawnPlacement(const ShownElement& shown, const Camera* camera)
{
    const Mat4& world = shown.Element->Object().WorldMatrix();
    const SceneObject& root = shown.Root->Object();
    Quat turn = NO_ROTATION;
    if (shown.Root->IsBillboard() && camera)
    {
        turn = camera->Object().Rotation() * glm::inverse(root.Rotation());
    }
    else if (shown.Root->IsUpright() && root.Parent())
    {
        const Vec3 ahead = root.Parent()->Rotation() * FORWARD;
        turn = glm::angleAxis(-std::atan2(ahead.x, ahead.z), UP);
    }
    else
    {
        return world;
    }
    return glm::translate(Mat4(1), root.Position()) * glm::mat4_cast(turn) * glm::translate(Mat4(1), -root.Position()) *
           world;
}

// Tries each pair of starts, since the nearest open place keeps a coordinate or lies against an
// edge. On a screen of 100 by 100, a box of 20 by 10 at (10, 10), with a cover over the full width
// from y 0 to 15, can start in y at 10, 0, 90, 15 or -10. The nearest open one is 15, so the move
// is (0, 5).
Vec2 OutFromUnder(const Rect& box, std::span<const Rect> covers, Vec2 screen)
{
    const Rect onScreen{{0, 0}, screen};
    if (!IsUnderAny(box, covers) && onScreen.Contains(box.Min) && onScreen.Contains(box.Max()))
        return {0, 0};

    // Where it may start along an axis: where it is, against either edge of the screen, and against either side of
    // each cover.
    const auto start = [&](int axis, std::size_t i) {
        if (i < 3)
            return std::array{box.Min[axis], 0.0f, screen[axis] - box.Size[axis]}[i];
        const Rect& cover = covers[(i - 3) / 2];
        return (i - 3) % 2 == 0 ? cover.Max()[axis] : cover.Min[axis] - box.Size[axis];
    };
    const std::size_t starts = 3 + 2 * covers.size();
    Vec2 best{0, 0};
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < starts; ++i)
    {
        for (std::size_t j = 0; j < starts; ++j)
        {
            const float x = start(0, i);
            const float y = start(1, j);
            const Rect moved{{x, y}, box.Size};
            const Vec2 move = moved.Min - box.Min;
            if (SqrLength(move) >= shortest || x < 0 || y < 0 || moved.Max().x > screen.x || moved.Max().y > screen.y ||
                IsUnderAny(moved, covers))
                continue;
            best = move;
            shortest = SqrLength(move);
        }
    }
    return best;
}

void PlaceWorldLabels(Engine& engine, std::vector<WorldLabel>& labels, std::vector<Rect>& covers)
{
    labels.clear();
    const Camera* camera = engine.Graphics().MainCamera();
    const Vec2 screen = engine.GetScreen().Size;
    if (!camera || screen.x <= 0 || screen.y <= 0)
        return;

    const Mat4 viewProjection = camera->ViewProjection();
    const auto toPixel = [&](Vec3 point, float* depth = nullptr) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        if (depth)
            *depth = clip.w;
        // A w of zero or less means that the point is not in front of the camera; the zero pixel
        // then says nothing, and depth has to be tested before it is used.
        return clip.w <= 0 ? Vec2(0) : (Vec2(clip) / clip.w + 1.0f) / 2.0f * screen;
    };

    // The corners that the last label's elements reach on the screen, lowest and highest.
    Vec2 low;
    Vec2 high;
    const auto close = [&] {
        // With no corner in front of the camera high stays below low, and the clamp makes the size
        // zero.
        if (!labels.empty())
            labels.back().Box = {low, glm::max(high - low, Vec2(0))};
    };
    for (const ShownElement& shown : engine.GetUi().Shown())
    {
        if (shown.Root->Space() != CanvasSpace::WorldOnTop)
            continue;
        // Shown lists the elements of one canvas in a row, so a change of root starts a new label.
        // The old box is closed before the push, because close writes to the last label.
        if (labels.empty() || labels.back().Root != shown.Root)
        {
            close();
            labels.push_back({shown.Root});
            low = Vec2(std::numeric_limits<float>::max());
            high = Vec2(std::numeric_limits<float>::lowest());
        }

        const Rect local = shown.Element->UiRect().LocalRect();
        if (local.Size.x <= 0 || local.Size.y <= 0)
            continue;
        const Mat4 placement = DrawnPlacement(shown, camera);
        for (const Vec2& corner :
             {local.Min, local.Max(), Vec2(local.Min.x, local.Max().y), Vec2(local.Max().x, local.Min.y)})
        {
            float depth = 0;
            const Vec2 pixel = toPixel(Vec3(placement * Vec4(corner, 0, 1)), &depth);
            if (depth <= 0)
                continue;
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
    }
    close();

    covers.clear();
    for (const Cover* cover : engine.GetUi().WorldCovers())
    {
        if (const Rect rect = cover->UiRect().WorldRect(); rect.Size.x > 0 && rect.Size.y > 0)
            covers.push_back(rect);
    }
    const Rect onScreen{{0, 0}, screen};
    for (WorldLabel& label : labels)
    {
        if (label.Box.Size.x <= 0 || label.Box.Size.y <= 0)
            continue;

        // A label is not brought in from beyond the edge: what it stands over, or most of itself, shows on the screen.
        const Vec3 anchor = label.Root->Object().Position();
        float depth = 0;
        const Vec2 at = toPixel(anchor, &depth);
        if (depth <= 0 || (!onScreen.Contains(at) && !onScreen.Contains(label.Box.Center())))
            continue;
        label.Moved = OutFromUnder(label.Box, covers, screen);
        if (IsZero(label.Moved))
            continue;

        // The move across the screen, as one along the camera's right and up at the label's distance.
        const Vec3 right = camera->Object().Rotation() * RIGHT;
        const Vec3 up = camera->Object().Rotation() * UP;
        const Vec2 alongRight = toPixel(anchor + right) - at;
        const Vec2 alongUp = toPixel(anchor + up) - at;
        // The columns hold the pixels gained per world unit along right and up. If one unit right
        // is 50 pixels across and none upwards, a move of 100 pixels to the right becomes 2 units.
        const glm::mat2 perUnit(alongRight, alongUp);
        // Without an inverse the move is dropped, so that Moved agrees with the zero Offset.
        if (std::abs(glm::determinant(perUnit)) < 1e-6f)
        {
            label.Moved = {0, 0};
            continue;
        }
        const Vec2 units = glm::inverse(perUnit) * label.Moved;
        label.Offset = right * units.x + up * units.y;
        label.Box.Min += label.Moved;
    }
}

} // namespace cellblock
