/*
 * Adds the station component classes to the scene's component types in a single call. Each class
 * is named as a template argument, so its header has to be included above. The lists are grouped
 * by the part of the station they serve, much like the folders the headers come from. The function
 * keeps no state and leaves its results in the object passed in.
 */
#include "game/stations/StationComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/areas/NewAreaView.h"
#include "game/stations/areas/UpgradePolicePointView.h"
#include "game/stations/arrivals/AIUnitSpawner.h"
#include "game/stations/arrivals/PoliceSpawnPoint.h"
#include "game/stations/arrivals/PrisonerSeatsPoint.h"
#include "game/stations/arrivals/PrisonerSpawnPoint.h"
#include "game/stations/arrivals/SimplePrisonerSpawnPoint.h"
#include "game/stations/arrivals/VIPPrisonerSpawnPoint.h"
#include "game/stations/base/BaseExitPoint.h"
#include "game/stations/base/DoorView.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/LockPoint.h"
#include "game/stations/base/PointIdentifier.h"
#include "game/stations/cells/CellType1.h"
#include "game/stations/cells/CellType2.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/court/ConvictedPoint.h"
#include "game/stations/court/ConvictedSeatView.h"
#include "game/stations/court/ConvictedSpawnPoint.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/garage/PoliceCarView.h"
#include "game/stations/garage/SWATPoint.h"
#include "game/stations/items/CollectableItem.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/production/BaseGeneratorView.h"
#include "game/stations/production/ConveyorPointView.h"
#include "game/stations/production/TrashPointView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/BuyPointView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardCase.h"
#include "game/stations/rewards/RewardPoint.h"
#include "game/stations/rewards/WorldSpaceUiClickHandler.h"
#include "game/stations/visitors/VisitorPoint.h"
#include "game/stations/visitors/VisitorSeatView.h"
#include "game/stations/visitors/VisitorSpawnPoint.h"

namespace cellblock
{

void RegisterStationComponents(ComponentTypes& types)
{
    // Add takes a list of types, so a further component goes into the group it belongs to, along
    // with its include.
    types.Add<InteractiveView, LockPoint, PointIdentifier, BaseExitPoint, DoorView>();
    types.Add<PointStorageView, CollectableItem>();
    // The points around the registers, where units stay and purchases are made.
    types.Add<AIUnitStayPoint, CashRegisterPoint, BuyPointView>();
    types.Add<PrisonerSeatView, CellType1, CellType2>();
    // The arrivals folder is split over two calls: the prisoners' points are here, the unit
    // spawner and the police spawn point in the next one.
    types.Add<PrisonerSeatsPoint, PrisonerSpawnPoint, SimplePrisonerSpawnPoint, VIPPrisonerSpawnPoint>();
    types.Add<AIUnitSpawner, PoliceSpawnPoint>();
    types.Add<ConvictedSeatView, ConvictedPoint, ConvictedSpawnPoint, JudgePoint>();
    types.Add<PoliceCarView, PoliceCarPoint, SWATPoint>();
    types.Add<VisitorSeatView, VisitorSpawnPoint, VisitorPoint>();
    // The concrete classes are listed, not their shared base: NewAreaPoint and NewAreaView both
    // derive from PayingPoint, which appears in none of these lists.
    types.Add<NewAreaPoint, NewAreaView, UpgradePolicePointView>();
    types.Add<BaseGeneratorView, ConveyorPointView, TrashPointView>();
    // The click handler is no reward itself, but its header sits in the rewards folder, so it is
    // added with them.
    types.Add<RewardPoint, RewardCase, WorldSpaceUiClickHandler>();
}

} // namespace cellblock
