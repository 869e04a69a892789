/*
 * Sells a group of child elements as one purchase. SetConfig gathers the elements, and once the
 * level is ready they are all restored or all blocked, depending on whether the zone is bought.
 * The player's entry into the trigger starts the spending, and CompleteBuy then switches the
 * elements on.
 */
#include "game/stations/registers/BuyPointView.h"

#include "engine/animation/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/LevelSystem.h"
#include "game/stations/base/IBuyElement.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/PointStorageView.h"

namespace cellblock
{

void BuyPointView::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_buyBody", _buyBody);
    fields.Required("_text", _text);
    fields.Optional("_showAnimation", _showAnimation);
    fields.Optional("_buyVfx", _buyVfx);
    fields.Required("_storageView", _payStorage);
}

void BuyPointView::Construct()
{
    // The first restore or block waits for this event because it works on _buyElements, which
    // stays empty until SetConfig has run.
    _levels->OnAllInited.Add(this, &BuyPointView::OnStartSession);
}

void BuyPointView::OnDestruct()
{
    _levels->OnAllInited.RemoveAll(this);
    PayingPoint::OnDestruct();
}

void BuyPointView::SetConfig(const BasePointConfig* config)
{
    PayingPoint::SetConfig(config);
    _buyElements = Object().GetComponentsInChildren<IBuyElement>();
    UpdateInfo();
}

void BuyPointView::UpdateInfo()
{
    _text->SetText(GetPriceText());
}

void BuyPointView::OnStartSession()
{
    if (IsBought())
        RestoreAll();
    else
        BlockAll();
}

void BuyPointView::CompleteBuy(bool byPlayer)
{
    PayingPoint::CompleteBuy(byPlayer);
    _buyBody->SetActive(false);
    // A purchase not made by the player restores the elements without the animation and the
    // effect.
    if (byPlayer)
        BuyAll();
    else
        RestoreAll();

    // Only the first element is announced, however many were bought. The cast goes across from
    // IBuyElement to BasePointView, so an element that is not a point gives null and nothing is
    // announced.
    if (const auto* first = _buyElements.empty() ? nullptr : dynamic_cast<BasePointView*>(_buyElements.front()))
        AnnouncePurchase(*first);
}

void BuyPointView::BuyAll()
{
    for (IBuyElement* element : _buyElements)
        element->Buy();
    if (_showAnimation)
        _showAnimation->Play();
    if (_buyVfx)
        _buyVfx->Play();
}

void BuyPointView::RestoreAll()
{
    for (IBuyElement* element : _buyElements)
        element->Restore();
}

void BuyPointView::BlockAll()
{
    for (IBuyElement* element : _buyElements)
        element->Block();
}

void BuyPointView::OnTriggerEnter(Collider& other)
{
    if (!IsPlayer(other))
        return;
    _playerEnter = true;
    if (!IsBought())
        SpendCurrency();
}

void BuyPointView::OnTriggerExit(Collider& other)
{
    if (IsPlayer(other))
        _playerEnter = false;
}

} // namespace cellblock
