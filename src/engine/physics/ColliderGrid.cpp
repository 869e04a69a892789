/*
 * Gives each collider that is switched on a slot, and lists that slot in the squares its footprint
 * covers. Add and Update take the shape from the collider, and Cover alone edits the lists,
 * relying on the entry's Covered to know where the slot stands now. The Follow methods compare
 * pose versions, so colliders whose objects stand still cost no new shape.
 */
#include "engine/physics/ColliderGrid.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace cellblock
{

namespace
{

constexpr std::size_t ROOM_OF_A_SQUARE = 8;

} // namespace

std::uint32_t ColliderGrid::Add(Collider& collider)
{
    if (_vacant.empty())
    {
        _vacant.push_back(static_cast<std::uint32_t>(_entries.size()));
        _entries.emplace_back();
    }
    const std::uint32_t slot = _vacant.back();
    _vacant.pop_back();

    _entries[slot] = {.Source = &collider,
                      .Object = &collider.Object(),
                      .Slot = slot,
                      .Serial = ++_lastSerial,
                      .Layer = collider.Layer(),
                      .IsTrigger = collider.IsTrigger(),
                      .TouchesTriggers = collider.TouchesTriggers(),
                      .FeelsSolids = collider.FeelsSolids(),
                      .HasOpenSide = collider.MayHaveOpenSide(),
                      .HasChanged = true};
    // Covered is still empty here, so this lists the slot for the first time.
    Update(slot);
    return slot;
}

void ColliderGrid::Remove(std::uint32_t slot)
{
    // The default run is empty, which takes the slot out of its lists. This must precede the reset
    // below, since Covered, Layer and HasOpenSide tell which lists hold it.
    Cover(_entries[slot], {});
    _entries[slot] = {};
    _vacant.push_back(slot);
}

void ColliderGrid::Update(std::uint32_t slot)
{
    Entry& entry = _entries[slot];
    const Shape volume = entry.Source->WorldShape();
    entry.PoseVersion = entry.Object->PoseVersion();
    // Or-ed, so that a later update without a change does not hide an earlier one before
    // ForgetChanges.
    entry.HasChanged |= volume != entry.Volume;
    entry.Volume = volume;
    Cover(entry, SquaresOf(volume.Footprint()));
}

void ColliderGrid::FollowObjects()
{
    for (const Entry& entry : _entries)
    {
        // Source is tested first because a vacant entry has no Object to ask.
        if (entry.Source && entry.Object->PoseVersion() != entry.PoseVersion)
            Update(entry.Slot);
    }
}

void ColliderGrid::FollowOpenSided()
{
    for (const Entry& entry : _entries)
    {
        if (entry.HasOpenSide && entry.Object->PoseVersion() != entry.PoseVersion)
            Update(entry.Slot);
    }
}

void ColliderGrid::ForgetChanges()
{
    for (Entry& entry : _entries)
        entry.HasChanged = false;
}

ColliderGrid::Grid* ColliderGrid::TriggersOf(const Entry& entry)
{
    // A trigger on a layer outside 0 to 31 gets no grid here and is found through _squares only.
    if (!entry.IsTrigger || entry.Layer < 0 || entry.Layer >= std::ssize(_triggers))
        return nullptr;
    Grid& grid = _triggers[static_cast<std::size_t>(entry.Layer)];
    if (grid.empty())
    {
        grid.resize(static_cast<std::size_t>(SIDE) * SIDE);
        // VisitTriggersNear skips layers without this bit, so it never indexes a grid that is
        // still empty.
        _triggerLayers |= 1u << entry.Layer;
    }
    return &grid;
}

ColliderGrid::Squares ColliderGrid::SquaresOf(const Rect& area)
{
    // The origin lies at the middle: -0.5 becomes 31.5, hence square 31. Anything beyond an edge
    // lands in square 0 or 63.
    const auto along = [](float value) {
        const float square = value + SIDE / 2.0f;
        return square > 0 ? static_cast<int>(std::min(square, SIDE - 1.0f)) : 0;
    };
    const Vec2 max = area.Max();
    return {{along(area.Min.x), along(area.Min.y)}, {along(max.x), along(max.y)}};
}

void ColliderGrid::Cover(Entry& entry, const Squares& squares)
{
    if (squares == entry.Covered)
        return;

    for (Grid* grid : {&_squares, entry.HasOpenSide ? &_openSided : nullptr, TriggersOf(entry)})
    {
        if (!grid)
            continue;
        ForEachSquare(entry.Covered, [&](glm::ivec2 square) { std::erase((*grid)[IndexOf(square)], entry.Slot); });
        ForEachSquare(squares, [&](glm::ivec2 square) {
            // A square takes room for a few at once, so that people walking into it do not make it grow at each.
            std::vector<std::uint32_t>& slots = (*grid)[IndexOf(square)];
            if (slots.capacity() == 0)
                slots.reserve(ROOM_OF_A_SQUARE);
            slots.push_back(entry.Slot);
        });
    }
    entry.Covered = squares;
}

} // namespace cellblock
