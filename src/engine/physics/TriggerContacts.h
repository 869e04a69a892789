#pragma once

#include "engine/physics/ColliderGrid.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace cellblock
{

class Component;
class LayerPairs;

/// Keeps track of which triggers touch what, and tells the components of both objects: first all exits, then all
/// enters, then all stays, each in the order in which the colliders were switched on.
class TriggerContacts
{
public:
    explicit TriggerContacts(ColliderGrid& grid) : _grid(grid) {}

    void Update(const LayerPairs& layers);

private:
    /// Names a collider until it is switched off.
    struct Handle
    {
        std::uint64_t Serial = 0;
        std::uint32_t Slot = 0;

        auto operator<=>(const Handle&) const = default;
    };

    struct Contact
    {
        Handle Older;
        Handle Younger;

        auto operator<=>(const Contact&) const = default;
    };

    using Hook = void (Component::*)(Collider&);

    bool IsOn(Handle handle) const { return _grid.Entries()[handle.Slot].Serial == handle.Serial; }
    bool IsAtRest(Handle handle) const { return IsOn(handle) && !_grid.Entries()[handle.Slot].HasChanged; }
    void FindContactsOf(const ColliderGrid::Entry& entry, const LayerPairs& layers);
    void Report(const std::vector<Contact>& contacts, Hook hook) const;
    static void Tell(const Collider& listener, Collider& other, Hook hook);

    ColliderGrid& _grid;
    std::vector<Contact> _current;
    std::vector<Contact> _previous;
    std::vector<Contact> _reported;
};

} // namespace cellblock
