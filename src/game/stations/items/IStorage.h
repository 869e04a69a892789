#pragma once

namespace cellblock
{

class SceneObject;

/// How a storage lays out its items.
enum class ItemStorageType
{
    None,
    Tower,
    Center,
    Wall,
};

/// Anything that items can lie on or be carried by. Whoever derives from it fills in these values.
class IStorage
{
public:
    ItemStorageType StorageType = ItemStorageType::None;
    SceneObject* Transform = nullptr;
    SceneObject* ItemsContainer = nullptr;
    SceneObject* ItemsMoneyContainer = nullptr;
    int Columns = 0;
    int Rows = 0;

    virtual ~IStorage() = default;
};

} // namespace cellblock
