#pragma once

#include "engine/Engine.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameParam.h"
#include "game/core/GameSystem.h"
#include "game/stations/base/PayingPoint.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"
#include "support/GameTest.h"

namespace cellblock
{

/// The shipped level, with a player who is put where a test wants him.
class StationTest : public GameTest
{
protected:
    static constexpr int GARAGE = 2;
    static constexpr int COURT = 3;
    static constexpr int VISITORS = 4;
    static constexpr int WING = 5;

    template <class T = BasePointView>
    T& Station(PointType type, int placeId = 0)
    {
        return dynamic_cast<T&>(*Get<PointsFactory>().GetPointByPlaceId(type, placeId));
    }

    void OpenArea(int placeId)
    {
        Get<GameFlags>().Set(GameFlag::Room3Tutorial);
        Get<GameFlags>().Set(GameFlag::Room3TutorialFinished);
        Station(PointType::NewArea, placeId).CompleteBuy(true);
    }

    /// Puts him at a place, with the eye over him at once, as it is when he walks there: his figure reaches as far
    /// over the floor as the eye sees it.
    void PutAt(Vec3 place)
    {
        Get<PlayerView>().SetPosition(place);
        for (FollowCamera* camera : _game->GetEngine().Graphics().FollowCameras)
        {
            camera->Snap();
            if (camera->Follow)
                _game->GetEngine().GetPhysics().SeeFrom(camera->Follow->Position() + camera->Offset);
        }
    }

    void StandAt(const SceneObject& place, float seconds)
    {
        PutAt(OnFloor(place.Position()));
        Run(seconds);
    }

    void StepAside()
    {
        PutAt({6, 0, 3});
        Run(0.2f);
    }

    void Carry(GameParamType type, int count)
    {
        for (int i = 0; i < count; ++i)
            Items().SpawnItem(Get<PlayerView>(), type);
    }

    /// Waits, out of everybody's way, until a unit of that kind is in that state.
    AIUnit& Await(UnitSkinType skin, UnitState state)
    {
        StepAside();
        AIUnit* found = nullptr;
        const auto find = [&] {
            for (AIUnit* unit : Get<UnitFactory>().GetAllUnit())
                found = !found && unit->Skin == skin && unit->State() == state ? unit : found;
            return found != nullptr;
        };
        if (!RunUntil(find, 60))
            throw std::runtime_error("no such unit came");
        return *found;
    }

    /// Buys a single cell and puts a raging prisoner in it.
    BasePrisonCell& CellWithAngryPrisoner(int placeId)
    {
        auto& cell = Station<BasePrisonCell>(PointType::CellType1, placeId);
        cell.CompleteBuy(true);
        AIUnit& prisoner = *Get<UnitFactory>().SpawnCellTutorialPrisoner(cell.Object(), cell);
        prisoner.TutorialMoveToCell(cell);
        prisoner.StartAggressiveBehaviour();
        return cell;
    }

    /// Frees, or takes, every place of an empty queue.
    static void SetQueueOpen(const CashRegisterPoint& desk, bool isOpen)
    {
        for (AIUnitStayPoint* place : desk.PrisonerStayPoints())
            place->SetIsFree(isOpen);
    }

    /// Counts the task events of one kind from here on.
    std::shared_ptr<int> CountTaskEvents(GameEvents kind)
    {
        const auto count = std::make_shared<int>();
        Get<GameFlags>().Set(GameFlag::FirstTask);
        Get<AppEventProvider>().TasksChannel.Add([=](GameEvents event, EventArgs) { *count += event == kind ? 1 : 0; });
        return count;
    }

    CollectableItemsFactory& Items() { return Get<CollectableItemsFactory>(); }
    GameParam& Soft() { return Get<GameSystem>().Soft(); }
};

} // namespace cellblock
