/*
 * Swaps one piece of scenery for another when it is bought, and keeps the price text on the pay
 * zone up to date.
 */
#include "game/stations/areas/NewAreaView.h"

#include "engine/animation/Animation.h"
#include "engine/scene/References.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/PointStorageView.h"

namespace cellblock
{

void NewAreaView::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_interactive", _payZone);
    fields.Required("_pointStorageView", _payStorage);
    fields.Required("_body", _body);
    fields.Required("_preBuy", _preBuy);
    fields.Optional("_buyAnimation", _buyAnimation);
}

void NewAreaView::SetConfig(const BasePointConfig* config)
{
    PayingPoint::SetConfig(config);
    // Configuring puts the scenery back to its unbought state; CompleteBuy turns both switches
    // round.
    _preBuy->SetActive(true);
    _body->SetActive(false);
    PayWhenPlayerStops();
    UpdateInfo();
}

void NewAreaView::UpdateInfo()
{
    _payZone->SetText(GetPriceText());
}

void NewAreaView::CompleteBuy(bool byPlayer)
{
    _body->SetActive(true);
    _preBuy->SetActive(false);
    SetActive(_payZone, false);
    // A restored purchase comes with byPlayer false and changes the scenery without effect or
    // animation.
    if (byPlayer)
        _payZone->PlayVfx();
    if (byPlayer && _buyAnimation)
        _buyAnimation->Play();
    PayingPoint::CompleteBuy(byPlayer);
}

} // namespace cellblock
