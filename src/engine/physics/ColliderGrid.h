#pragma once

#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace cellblock
{

class Collider;
class SceneObject;

/// The colliders that are switched on, sorted into squares of the floor plan, so that finding those near a place
/// costs the same however many there are.
class ColliderGrid
{
public:
    /// A run of squares, both ends included.
    struct Squares
    {
        glm::ivec2 Min{0};
        glm::ivec2 Max{-1};

        bool operator==(const Squares&) const = default;
    };

    /// A collider from being switched on to being switched off.
    struct Entry
    {
        /// Null while the slot is vacant.
        Collider* Source = nullptr;
        const SceneObject* Object = nullptr;
        std::uint32_t PoseVersion = 0;
        std::uint32_t Slot = 0;

        /// Counts up with every collider that is switched on; 0 while the slot is vacant.
        std::uint64_t Serial = 0;
        int Layer = 0;
        bool IsTrigger = false;
        bool TouchesTriggers = true;
        bool FeelsSolids = true;

        /// Also listed apart, for the few questions that only such solids answer.
        bool HasOpenSide = false;

        /// New, moved or resized since ForgetChanges.
        bool HasChanged = false;
        Shape Volume;
        Squares Covered;
    };

    /// Returns the collider's slot.
    std::uint32_t Add(Collider& collider);
    void Remove(std::uint32_t slot);

    /// Takes the collider's shape anew.
    void Update(std::uint32_t slot);

    /// Updates every collider whose object has moved.
    void FollowObjects();

    /// The same, of those with an open side only.
    void FollowOpenSided();

    void ForgetChanges();

    /// By slot, vacant ones included.
    const std::vector<Entry>& Entries() const { return _entries; }

    /// Visits, once each, the entries that share a square with an area. The visitor must leave the grid as it is.
    template <class Visitor>
    void VisitNear(const Rect& area, const Visitor& visit) const
    {
        VisitNear(_squares, area, visit);
    }

    /// The same, of those with an open side only: there are few, and no square holds any of most.
    template <class Visitor>
    void VisitOpenSidedNear(const Rect& area, const Visitor& visit) const
    {
        VisitNear(_openSided, area, visit);
    }

    /// The same, of the triggers on the layers of a mask (bit n for layer n) only: a figure, which meets only triggers,
    /// need not look through the walls and the other people round it.
    template <class Visitor>
    void VisitTriggersNear(const Rect& area, std::uint32_t layers, const Visitor& visit) const
    {
        for (layers &= _triggerLayers; layers != 0; layers &= layers - 1)
            VisitNear(_triggers[static_cast<std::size_t>(std::countr_zero(layers))], area, visit);
    }

private:
    using Grid = std::vector<std::vector<std::uint32_t>>;

    template <class Visitor>
    void VisitNear(const Grid& grid, const Rect& area, const Visitor& visit) const
    {
        const Squares squares = SquaresOf(area);
        ForEachSquare(squares, [&](glm::ivec2 square) {
            for (const std::uint32_t slot : grid[IndexOf(square)])
            {
                const Entry& entry = _entries[slot];
                if (square == glm::max(squares.Min, entry.Covered.Min))
                    visit(entry);
            }
        });
    }

    /// Squares are one unit wide and lie around the origin. The outermost reach on for ever.
    static constexpr int SIDE = 64;

    static Squares SquaresOf(const Rect& area);
    static std::size_t IndexOf(glm::ivec2 square)
    {
        return static_cast<std::size_t>(square.y) * SIDE + static_cast<std::size_t>(square.x);
    }

    template <class Visitor>
    static void ForEachSquare(const Squares& squares, const Visitor& visit)
    {
        for (int y = squares.Min.y; y <= squares.Max.y; ++y)
        {
            for (int x = squares.Min.x; x <= squares.Max.x; ++x)
                visit({x, y});
        }
    }

    void Cover(Entry& entry, const Squares& squares);

    /// The grid of the triggers on an entry's layer, made when the first comes; null for a solid.
    Grid* TriggersOf(const Entry& entry);

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _vacant;
    Grid _squares{static_cast<std::size_t>(SIDE) * SIDE};
    Grid _openSided{static_cast<std::size_t>(SIDE) * SIDE};
    std::array<Grid, 32> _triggers;

    /// The layers whose grid of triggers has been made.
    std::uint32_t _triggerLayers = 0;
    std::uint64_t _lastSerial = 0;
};

} // namespace cellblock
