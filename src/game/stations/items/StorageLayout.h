#pragma once

#include "engine/base/Math.h"
#include "game/stations/items/IStorage.h"

#include <span>

namespace cellblock
{

class CollectableItem;

/// Where an item goes in a storage, as a position in its container. `items` are the live items in spawn order; a
/// `layout` of None means the storage's own.
Vec3 LayoutPosition(const CollectableItem& item, const IStorage& storage, ItemStorageType layout,
                    std::span<CollectableItem* const> items);

/// Stacks the items on each other in the order given, the first at the container's origin.
void StackAsTower(std::span<CollectableItem* const> items);

} // namespace cellblock
