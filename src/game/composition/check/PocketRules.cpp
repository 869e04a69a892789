#include "game/composition/check/PocketRules.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace cellblock
{

namespace
{

constexpr float BODY_RADIUS = 0.12f;

/// A gap narrower than this is shut to the eye.
constexpr float SHUT = 0.05f;

/// Outlines that come this near each other touch.
constexpr float OVERLAP = 0.001f;

/// How near both solids the centre of his body stands when he is held between them, beyond his radius.
constexpr float TOUCH = 0.03f;

/// How far from the narrowest place he may be held: the two solids meet at a slant, and the slighter it is, the
/// further out he stands against both.
constexpr float HELD_WITHIN = 0.5f;

/// The nearest points of two outlines, which are convex on the floor plan: each point in turn is taken to the
/// other outline's point nearest it, until neither moves.
std::pair<Vec2, Vec2> Nearest(const Shape& first, const Shape& second)
{
    const auto onto = [](const Shape& shape, Vec2 point) {
        const Clearance clearance = shape.ClearanceOf(point);
        return point - clearance.Outward * clearance.Distance;
    };
    Vec2 onFirst = ToPlan(first.Center);
    Vec2 onSecond = onto(second, onFirst);
    for (int step = 0; step < 64; ++step)
    {
        const Vec2 nextFirst = onto(first, onSecond);
        const Vec2 nextSecond = onto(second, nextFirst);
        const bool settled = SqrLength(nextFirst - onFirst) + SqrLength(nextSecond - onSecond) < 1e-10f;
        onFirst = nextFirst;
        onSecond = nextSecond;
        if (settled)
            break;
    }
    return {onFirst, onSecond};
}

/// How wide the gap between the two points looks: from the middle, how far the drawing is to either side, on a few
/// lines across, so that a slit between the slats of a seat does not open it.
float DrawnWidth(const PocketRule::Stage& stage, Vec2 from, Vec2 to, Vec2 across)
{
    const float step = stage.Square / 4;
    const Vec2 along{-across.y, across.x};
    float narrowest = INFINITY;
    for (const float aside : {-stage.Square, 0.0f, stage.Square})
    {
        const Vec2 middle = (from + to) * 0.5f + along * aside;
        const auto open = [&](Vec2 way) {
            float length = 0;
            while (length < 2 * BODY_RADIUS && !stage.Draws(middle + way * length))
                length += step;
            return length;
        };
        narrowest = std::min(narrowest, open(across) + open(-across));
    }
    return narrowest;
}

std::string Where(Vec2 point)
{
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

} // namespace

PocketRule::PocketRule(std::vector<Solid> solids) : _solids(std::move(solids))
{
    // Solids whose outlines come within his width of each other, found in the order of their left edges.
    std::vector<const Solid*> byLeft;
    for (const Solid& solid : _solids)
    {
        // A solid with an open side closes round whoever stands in it.
        if (!solid.Body->MayHaveOpenSide())
            byLeft.push_back(&solid);
    }
    const auto index = [this](const Solid* solid) { return static_cast<std::size_t>(solid - _solids.data()); };
    std::ranges::sort(byLeft, {}, [](const Solid* solid) { return solid->Outline.Footprint().Min.x; });
    for (auto first = byLeft.begin(); first != byLeft.end(); ++first)
    {
        const Rect near = (*first)->Outline.Footprint();
        for (auto second = std::next(first);
             second != byLeft.end() && (*second)->Outline.Footprint().Min.x < near.Max().x + 2 * BODY_RADIUS; ++second)
        {
            // The parts of one thing are one solid.
            const Rect other = (*second)->Outline.Footprint();
            if (&(*first)->Body->Object() == &(*second)->Body->Object() ||
                other.Min.y >= near.Max().y + 2 * BODY_RADIUS || near.Min.y >= other.Max().y + 2 * BODY_RADIUS)
                continue;
            // Solids that touch, or nearly, may still be drawn apart: how open the gap looks is for the drawing to
            // say. Those that overlap are one mass.
            const auto [onFirst, onSecond] = Nearest((*first)->Outline, (*second)->Outline);
            const float width = glm::length(onSecond - onFirst);
            if (width >= 2 * BODY_RADIUS || (*second)->Outline.ClearanceOf(onFirst).Distance < -OVERLAP)
                continue;
            const Vec2 across =
                width > OVERLAP ? (onSecond - onFirst) / width : (*first)->Outline.ClearanceOf(onFirst).Outward;
            _narrows.push_back({index(*first), index(*second), onFirst, onSecond, across, width});
        }
    }
}

void PocketRule::Check(const Stage& stage) const
{
    for (const Narrow& narrow : _narrows)
    {
        const Solid& first = _solids[narrow.First];
        const Solid& second = _solids[narrow.Second];
        if (!stage.Shows(*first.Body) || !stage.Shows(*second.Body))
            continue;
        const float drawn = DrawnWidth(stage, narrow.OnFirst, narrow.OnSecond, narrow.Across);
        if (drawn < SHUT)
            continue;

        // Where his body stands against both, on the squares round the narrowest place.
        const Vec2 middle = (narrow.OnFirst + narrow.OnSecond) * 0.5f;
        const int span = static_cast<int>(std::ceil(HELD_WITHIN / stage.Square));
        for (int dx = -span; dx <= span; ++dx)
        {
            for (int dz = -span; dz <= span; ++dz)
            {
                const Vec2 offset = Vec2(dx, dz) * stage.Square;
                const Vec2 point = glm::round(middle / stage.Square) * stage.Square + offset;
                if (SqrLength(point - middle) > HELD_WITHIN * HELD_WITHIN || !stage.Reaches(point) ||
                    first.Outline.ClearanceOf(point).Distance > BODY_RADIUS + TOUCH ||
                    second.Outline.ClearanceOf(point).Distance > BODY_RADIUS + TOUCH)
                    continue;
                stage.Fail(*first.Body,
                           fmt::format("the officer is held at {} between it and {}, before a gap of {:.2f} that looks "
                                       "open: close it under {} or open it to {} and more",
                                       Where(point), second.Body->Object().Path(), narrow.Width, SHUT,
                                       2 * BODY_RADIUS));
                return;
            }
        }
    }
}

} // namespace cellblock
