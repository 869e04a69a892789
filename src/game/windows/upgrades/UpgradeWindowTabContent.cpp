/*
 * Drives one page of rows: it collects them on loading, redraws them all when the page is
 * activated or one of them makes a sale, and announces its selection.
 */
#include "game/windows/upgrades/UpgradeWindowTabContent.h"

#include "engine/scene/SceneObject.h"
#include "game/windows/upgrades/UpgradeItemUI.h"

namespace cellblock
{

void UpgradeWindowTabContent::Init()
{
    for (UpgradeItemUI* item : _items)
    {
        item->Init();
        item->SuccessfulBuy.Add(this, &UpgradeWindowTabContent::UpdateContent);
    }
}

void UpgradeWindowTabContent::Activate()
{
    UpdateContent();
    Object().SetActive(true);
    OnSelected.Raise(*this);
    // The exchange sets the flag and yields its old value, so further activations skip the reports
    // until Close.
    if (!std::exchange(_analyticSending, true))
        std::ranges::for_each(_items, &UpgradeItemUI::SendAnalytic);
}

void UpgradeWindowTabContent::UpdateContent()
{
    std::ranges::for_each(_items, &UpgradeItemUI::Redraw);
}

void UpgradeWindowTabContent::OnLoaded()
{
    _items = Object().GetComponentsInChildren<UpgradeItemUI>(Search::WithInactive);
}

} // namespace cellblock
