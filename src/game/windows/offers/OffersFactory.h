#pragma once

#include "engine/container/Injectable.h"
#include "game/core/AdPlacement.h"

#include <vector>

namespace cellblock
{

class AppEventProvider;
class Boost;
class BoostSystem;
class GameWindow;
class MainWindowOffer;
class WindowsSystem;
template <class T>
class ComponentPool;

/// Puts an offer on the HUD for every boost that becomes ready, and takes it back when it has slid out.
class OffersFactory final : public Injectable
{
public:
    using Injectable::Injectable;

    void Init();

    const std::vector<MainWindowOffer*>& Offers() const { return _mainWindowItems; }

    /// Null if there is none.
    MainWindowOffer* TryGetOfferByPlacement(AdPlacement placement) const;

    /// Makes any boost ready.
    void ShowRandomBoost();

private:
    void BoostStateChange(Boost& boost);
    void DespawnMainWindowOffer(MainWindowOffer& offer);

    Inject<WindowsSystem> _windows{this};
    Inject<BoostSystem> _boosts{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<ComponentPool<MainWindowOffer>> _mainWindowItemsPool{this};

    std::vector<MainWindowOffer*> _mainWindowItems;
    GameWindow* _mainWindow = nullptr;
};

} // namespace cellblock
