#pragma once

#include "engine/physics/Shape.h"

#include <functional>
#include <string>
#include <vector>

namespace cellblock
{

class Collider;
class Component;

/// A pocket is a place that the officer's body walks into and can leave only backwards, though nothing drawn closes
/// it: two solids that come nearer each other than his width, across a gap that looks open. Pushed towards the gap he
/// stands against both, and pushing on does nothing.
class PocketRule
{
public:
    struct Solid
    {
        const Collider* Body;
        Shape Outline;
    };

    /// The level at one stage, as the rule asks about it.
    struct Stage
    {
        std::function<bool(const Collider&)> Shows;

        /// Whether the centre of his body gets to the point, on the floor plan's squares of the given side.
        std::function<bool(Vec2)> Reaches;
        float Square;

        /// Whether anything drawn covers the point.
        std::function<bool(Vec2)> Draws;

        std::function<void(const Component&, const std::string&)> Fail;
    };

    /// Finds where the solids come near each other, once for every stage; which of them stand at a stage does not
    /// matter yet.
    explicit PocketRule(std::vector<Solid> solids);

    /// Refuses the first pocket that the officer comes to at the stage.
    void Check(const Stage& stage) const;

private:
    /// Two solids at their nearest, with the gap that is left between them.
    struct Narrow
    {
        std::size_t First;
        std::size_t Second;
        Vec2 OnFirst;
        Vec2 OnSecond;

        /// From the first towards the second.
        Vec2 Across;
        float Width;
    };

    std::vector<Solid> _solids;
    std::vector<Narrow> _narrows;
};

} // namespace cellblock
