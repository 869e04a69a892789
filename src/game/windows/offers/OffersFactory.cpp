/*
 * Turns boost state changes into pooled offers on the HUD window and keeps a list of those that
 * are up. Init subscribes BoostStateChange, which spawns an offer for a ready boost; the offer's
 * hide event then leads to DespawnMainWindowOffer, which undoes both the spawn and the list entry.
 */
#include "game/windows/offers/OffersFactory.h"

#include "engine/scene/ComponentPool.h"
#include "game/core/AppEventProvider.h"
#include "game/progression/BoostSystem.h"
#include "game/services/ads/AdTypeAssociation.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/hud/GameWindow.h"
#include "game/windows/offers/MainWindowOffer.h"

namespace cellblock
{

void OffersFactory::Init()
{
    _boosts->BoostStateChangedEvent.Add(this, &OffersFactory::BoostStateChange);
    _mainWindow = _windows->GetWindow<GameWindow>();
}

MainWindowOffer* OffersFactory::TryGetOfferByPlacement(AdPlacement placement) const
{
    const auto offer = std::ranges::find(_mainWindowItems, placement, &MainWindowOffer::Placement);
    return offer == _mainWindowItems.end() ? nullptr : *offer;
}

void OffersFactory::ShowRandomBoost()
{
    if (Boost* boost = _boosts->GetRandomBoost())
        boost->SetReady();
}

void OffersFactory::BoostStateChange(Boost& boost)
{
    // Without the window that Init looks up there is no container to spawn into, so the boost gets
    // no offer.
    if (!boost.IsReady() || !_mainWindow)
        return;

    const AdPlacement placement = boost.Config().Placement;
    MainWindowOffer& offer = _mainWindowItemsPool->Spawn(_mainWindow->BoostContainer(), placement);
    offer.OnOfferHided.Add(this, &OffersFactory::DespawnMainWindowOffer);
    _mainWindowItems.push_back(&offer);

    // The test goes by the declared order of AdPlacement: a placement outside these two ends is
    // shown but not reported.
    if (placement >= AdPlacement::BoostSpeedUp && placement <= AdPlacement::BoostWardenPoliceman)
        _eventProvider->TriggerEvent(GameEvents::AdOffer, {PlacementToRewardType(placement)});
}

void OffersFactory::DespawnMainWindowOffer(MainWindowOffer& offer)
{
    // The handlers go before the offer returns to the pool, or a reused offer would still carry
    // this one.
    offer.OnOfferHided.Clear();
    _mainWindowItemsPool->Despawn(offer);
    std::erase(_mainWindowItems, &offer);
}

} // namespace cellblock
