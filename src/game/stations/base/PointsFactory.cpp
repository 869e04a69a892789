/*
 * Keeps the stations of the loaded level in _points and passes the level's events on to them.
 * Loading collects and configures them and then restores the save, playing starts them, and
 * destroying empties the list again. Lookups walk the list in order and give null when nothing
 * matches. Payments leave the list alone and go on to the items factory.
 */
#include "game/stations/base/PointsFactory.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/core/save/ISaveSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/registers/CashRegisterPoint.h"

#include <algorithm>

namespace cellblock
{

PointsFactory::PointsFactory(Container& container) : Injectable(container)
{
    _levels->OnLoadedLevel.Add(this, &PointsFactory::UpdatePoints);
    _levels->OnPlayLevel.Add(this, &PointsFactory::PlayPoints);
    _levels->OnDestroyLevel.Add(this, &PointsFactory::DestroyPoints);
}

BasePointView* PointsFactory::GetPoint(int id, PointType type, int region) const
{
    return FindPoint(type, [=](const BasePointView& point) { return point.ID() == id && point.Region() == region; });
}

BasePointView* PointsFactory::GetPointByPlaceId(PointType type, int placeId) const
{
    return FindPoint(type, [placeId](const BasePointView& point) { return point.PlaceId() == placeId; });
}

// The number is matched against PlaceId(), not ID().
CashRegisterPoint* PointsFactory::GetCashierPointById(int placeId) const
{
    return dynamic_cast<CashRegisterPoint*>(GetPointByPlaceId(PointType::CashRegister, placeId));
}

BasePointView* PointsFactory::GetNearestExitPoint(Vec3 position) const
{
    const auto distanceTo = [position](const BasePointView* exit) {
        return SqrLength(exit->Object().Position() - position);
    };

    BasePointView* nearest = nullptr;
    for (BasePointView* point : _points)
    {
        // With <= the later of two equally near exits wins: squared distances of 9, 4 and 4 pick
        // the third. Null means that no exit is bought.
        if (point->Type() == PointType::Exit && point->IsBought() &&
            (!nearest || distanceTo(point) <= distanceTo(nearest)))
            nearest = point;
    }
    return nearest;
}

void PointsFactory::BuyPoint(int value, IStorage& storage, GameParamType type)
{
    if (type == GameParamType::Soft)
        _items->MoveMoneyFromPlayer(storage, type, value, true);
    else
        _items->LateMoveItemsFromPlayer(storage, type, value, true);
}

// The two overloads differ in the order of their arguments, so swapping them changes how money is
// moved without a compile error.
void PointsFactory::BuyPoint(IStorage& storage, GameParamType type, int value)
{
    if (type == GameParamType::Soft)
        _items->LateMoveMoneyFromPlayer(storage, type, value, true);
    else
        BuyPoint(value, storage, type);
}

void PointsFactory::StopBuy()
{
    _items->ClearCurrentCollectIteration();
}

void PointsFactory::ShowNextPoint(InteractiveView* zone)
{
    SetActive(zone, true);
}

void PointsFactory::Tick(float deltaTime)
{
    // UpdatePoints and DestroyPoints change _points, so neither may be reached from a station's
    // Tick.
    for (BasePointView* point : _points)
        point->Tick(deltaTime);
}

void PointsFactory::UpdatePoints()
{
    const std::vector<BasePointConfig>& rows = _balance->Points;
    for (BasePointView* point : _levels->CurrentLevel()->Object().GetComponentsInChildren<BasePointView>())
    {
        const auto row = std::ranges::find(rows, point->Type(), &BasePointConfig::Type);
        // The first row of the type serves all its stations; a type without a row gets null.
        point->SetConfig(row == rows.end() ? nullptr : &*row);
        point->Init();
        point->SetRegion(_gameSystem->Level());
        GetContainer().BindInstance(*point);
        _points.push_back(point);
    }
    // Runs after the loop, when all stations are configured and can be found.
    _saveSystem->LoadPointsData();
}

void PointsFactory::PlayPoints()
{
    for (BasePointView* point : _points)
        point->Play();
}

void PointsFactory::DestroyPoints()
{
    GetContainer().Unbind<BasePointView>();
    // The list stays whole until each station has shut down, so lookups from OnDestruct can still
    // find them.
    for (BasePointView* point : _points)
        point->OnDestruct();
    _points.clear();
}

} // namespace cellblock
