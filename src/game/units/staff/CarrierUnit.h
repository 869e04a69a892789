#pragma once

#include "game/stations/items/IStorage.h"
#include "game/units/staff/StaffUnit.h"

namespace cellblock
{

class BaseGeneratorView;
class CollectableItemsFactory;

/// A policeman who fetches one item at a time from a generator.
class CarrierUnit : public StaffUnit, public IStorage
{
public:
    void Describe(Fields& fields) override;

protected:
    /// Sets off for the first generator of an item type; false if the level has none.
    bool WalkToGenerator(GameParamType type);

    /// Takes an item from that generator into his arms; false if it is empty.
    bool TakeItem();

    /// What that generator makes.
    GameParamType FetchedType() const;

    /// Whatever he carries vanishes.
    void DropItems();

private:
    Inject<CollectableItemsFactory> _items{this};
    BaseGeneratorView* _currentGenerator = nullptr;
};

} // namespace cellblock
