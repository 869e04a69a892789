#pragma once

#include "autoplay/Errand.h"
#include "autoplay/PlayStyle.h"
#include "engine/container/Injectable.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameParamType.h"
#include "game/core/UnitSkinType.h"
#include "game/stations/base/PointsFactory.h"

#include <vector>

namespace cellblock
{

class BasePrisonCell;
class Budget;
class CollectableItemsFactory;
class GameFlags;
class PlayerArrow;
class PlayerView;
class RewardFactory;
class TargetArrow;
class TutorialSystem;
class UnitFactory;
class WindowsSystem;
struct BalanceConfig;

/// Looks round the prison as a player would, and lists what there is to do.
class Chores final : public Injectable
{
public:
    Chores(Container& container, const Budget& budget, const PlayStyle& style);

    std::vector<Errand> List();

    /// What the tutorial's arrows point at; null if nothing.
    const SceneObject* ArrowTarget() const;
    bool IsPointedAt(const SceneObject& subject) const;

    /// The zones that undo what he is about if he passes over them, or stop him short with a window.
    std::vector<const SceneObject*> Snags() const;

private:
    /// An order for resources.
    struct Need
    {
        Errand Delivery;
        GameParamType Type = GameParamType::None;
        int Count = 0;
    };

    /// The stations of a type that are bought and on show.
    template <class Station>
    std::vector<Station*> Working(PointType type) const
    {
        std::vector<Station*> stations = _points->GetPointsViewTypeOf<Station>(type);
        std::erase_if(stations, [](const Station* station) {
            return !station->IsBought() || !station->Object().IsActiveInHierarchy();
        });
        return stations;
    }

    /// The first zone under a station that has only one.
    static const SceneObject* ZoneOf(const Component& station);

    // Chores.cpp
    void ListArrests();
    void ListEscorts();
    void ListAngry();
    void ListRegisters();
    void ListPurchases();
    void ListRewards();
    std::vector<BasePrisonCell*> Cells() const;
    int Following(UnitSkinType skin) const;
    int RoomFor(UnitSkinType skin) const;
    std::function<bool()> UntilAWindowOpens() const;

    // ChoresSupplies.cpp
    void ListSupplies();
    std::vector<Need> Needs() const;
    void ListFetch(const Need& need, bool holdsWanted);
    int Carried(GameParamType type) const;

    Inject<PlayerView> _player{this};
    Inject<PointsFactory> _points{this};
    Inject<UnitFactory> _units{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<RewardFactory> _rewards{this};
    Inject<GameFlags> _flags{this};
    Inject<BalanceConfig> _balance{this};
    Inject<WindowsSystem> _windows{this};
    Inject<TutorialSystem> _tutorial{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<TargetArrow> _targetArrow{this};
    const Budget& _budget;
    PlayStyle _style;
    std::vector<Errand> _errands;
};

} // namespace cellblock
