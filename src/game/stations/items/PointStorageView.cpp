/*
 * Reads a storage's settings from the content and makes its own object the default container.
 */
#include "game/stations/items/PointStorageView.h"

#include "engine/scene/References.h"

namespace cellblock
{

void PointStorageView::Describe(Fields& fields)
{
    // Set before the fields are read, so that a container the content leaves out still points at
    // this object.
    Transform = ItemsContainer = ItemsMoneyContainer = &Object();
    fields.Optional("_paramType", _paramType);
    fields.Optional("_storageType", StorageType);
    fields.Optional("_inputItemContainer", ItemsContainer);
    fields.Optional("_itemsMoneyContainer", ItemsMoneyContainer);
    fields.Check(ItemsContainer && ItemsMoneyContainer, "_inputItemContainer", "a container cannot be null");

    // What the content calls a row runs across the layout's rows.
    fields.Optional("_inputStorageRows", Columns);
    fields.Optional("_inputStorageColumns", Rows);
}

} // namespace cellblock
