#pragma once

#include "game/core/ITickableSystem.h"
#include "game/stations/base/BasePointView.h"

#include <vector>

namespace cellblock
{

class CashRegisterPoint;
class CollectableItemsFactory;
class ISaveSystem;
class IStorage;
class InteractiveView;
class LevelSystem;

/// The registry of the loaded level's stations. It configures and restores them, ticks them and finds them.
class PointsFactory final : public Injectable, public ITickableSystem
{
public:
    explicit PointsFactory(Container& container);

    /// In the order of the level's hierarchy.
    const std::vector<BasePointView*>& GetPoints() const { return _points; }

    /// The stations of a type that are a T. The list is new, so per-frame code uses FindPoint.
    template <class T = BasePointView>
    std::vector<T*> GetPointsViewTypeOf(PointType type) const
    {
        std::vector<T*> matches;
        FindPoint<T>(type, [&matches](T& point) {
            matches.push_back(&point);
            return false;
        });
        return matches;
    }

    /// The first station of a type that is a T and passes the test.
    template <class T = BasePointView, class Test>
    T* FindPoint(PointType type, const Test& test) const
    {
        for (BasePointView* point : _points)
        {
            T* match = point->Type() == type ? dynamic_cast<T*>(point) : nullptr;
            if (match && test(*match))
                return match;
        }
        return nullptr;
    }

    template <class T = BasePointView>
    T* GetFirstPointByType(PointType type) const
    {
        return FindPoint<T>(type, [](const T&) { return true; });
    }

    BasePointView* GetPoint(int id, PointType type, int region) const;
    BasePointView* GetPointByPlaceId(PointType type, int placeId) const;
    CashRegisterPoint* GetCashierPointById(int placeId) const;
    BasePointView* GetNearestExitPoint(Vec3 position) const;

    /// Sends one instalment from the player into a station's storage.
    void BuyPoint(int value, IStorage& storage, GameParamType type);

    /// The same, but money too waits for the balance's CollectDelay.
    void BuyPoint(IStorage& storage, GameParamType type, int value);
    void StopBuy();
    void ShowNextPoint(InteractiveView* zone);

    void Tick(float deltaTime) override;

private:
    void UpdatePoints();
    void PlayPoints();
    void DestroyPoints();

    Inject<GameSystem> _gameSystem{this};
    Inject<BalanceConfig> _balance{this};
    Inject<LevelSystem> _levels{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<ISaveSystem> _saveSystem{this};
    std::vector<BasePointView*> _points;
};

} // namespace cellblock
