/*
 * Works out where an item rests in a storage: on top of a tower, in a cell of a grid, or in a wall
 * built up in layers. It goes by the items' parents and future positions, not by where they are
 * now, so items still in flight already take up their places.
 */
#include "game/stations/items/StorageLayout.h"

#include "engine/scene/SceneObject.h"
#include "game/stations/items/CollectableItem.h"

#include <algorithm>

namespace cellblock
{

namespace
{

Vec3 OnTopOf(const CollectableItem& below, const CollectableItem& item)
{
    // Positions are centres, so half of each height counts: heights of 0.4 and 0.2 put them 0.3
    // apart.
    return below.FuturePosition() + UP * ((below.YScale() + item.YScale()) / 2);
}

Vec3 TowerPosition(const CollectableItem& item, const IStorage& storage, std::span<CollectableItem* const> items)
{
    const CollectableItem* top = nullptr;
    for (const CollectableItem* other : items)
    {
        if (other->Parent() == &storage && (!top || other->FuturePosition().y >= top->FuturePosition().y))
            top = other;
    }
    return top ? OnTopOf(*top, item) : Vec3();
}

Vec3 CenterPosition(int index, const IStorage& storage, float step)
{
    // Without columns the division below would fail, and an index past the last cell falls back to
    // the origin: with 3 rows of 4, index 12 does.
    if (storage.Columns < 1 || index >= storage.Rows * storage.Columns)
        return {};

    const int column = index % storage.Columns + 1;
    const int row = index / storage.Columns + 1;
    const int middleColumn = (storage.Columns + 1) / 2;
    const int middleRow = (storage.Rows + 1) / 2;
    const int z = column < middleColumn ? column : middleColumn - column;
    const int x = row < middleRow ? row : row == middleRow ? 0 : -row;
    return {step * static_cast<float>(x), storage.ItemsContainer->Position().y, step * static_cast<float>(z)};
}

Vec3 WallPosition(int index, const IStorage& storage, const CollectableItem& item)
{
    if (storage.Rows < 1 || storage.Columns < 1)
        return {};

    const ItemConfig& config = item.GetItemConfig();
    const int line = index / storage.Rows;
    const glm::ivec3 cell{index % storage.Rows, line / storage.Columns, line % storage.Columns};
    return Vec3(cell) * Vec3(-config.PositionStep, item.YScale(), -config.PositionStepX);
}

} // namespace

Vec3 LayoutPosition(const CollectableItem& item, const IStorage& storage, ItemStorageType layout,
                    std::span<CollectableItem* const> items)
{
    // Leaves out the item itself and other types, so the first of its type gets index 0.
    const auto index = static_cast<int>(std::ranges::count_if(items, [&](const CollectableItem* other) {
        return other != &item && other->Parent() == &storage && other->Type() == item.Type();
    }));

    switch (layout == ItemStorageType::None ? storage.StorageType : layout)
    {
    case ItemStorageType::Tower:
        return TowerPosition(item, storage, items);
    case ItemStorageType::Center:
        return CenterPosition(index, storage, item.GetItemConfig().PositionStep);
    case ItemStorageType::Wall:
        return WallPosition(index, storage, item);
    default:
        return {};
    }
}

void StackAsTower(std::span<CollectableItem* const> items)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->PlaceAt(i == 0 ? Vec3() : OnTopOf(*items[i - 1], *items[i]));
}

} // namespace cellblock
