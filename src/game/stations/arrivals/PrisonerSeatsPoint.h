/*
 * Declares the row of seats as both a station that is paid for and an owner of units, so that a
 * seated prisoner can belong to it.
 */
#pragma once

#include "game/stations/base/PayingPoint.h"
#include "game/units/base/IUnitOwner.h"

namespace cellblock
{

class PrisonerSeatView;
class SceneData;
class UnitFactory;

/// A row of seats on which arriving prisoners wait to be led to a cell.
class PrisonerSeatsPoint final : public PayingPoint, public IUnitOwner
{
public:
    // The first row shows its pay zone at once, and buying it advances the tutorial.
    bool IsFirstPoint = false;

    PrisonerSeatsPoint();

    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::SeatPoint; }
    const std::vector<PrisonerSeatView*>& Seats() const { return _seats; }
    PrisonerSeatView* GetFreePoint() const;
    PrisonerSeatView* GetBusyPoint() const;

    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Describe(Fields& fields) override;

private:
    bool IsPlayerInside() const override;

    SceneObject* _assets = nullptr;
    std::vector<InteractiveView*> _nextInteractiveView;
    Inject<UnitFactory> _units{this};
    Inject<SceneData> _sceneData{this};
    // Empty until SetConfig gathers the seats from the child objects.
    std::vector<PrisonerSeatView*> _seats;
};

} // namespace cellblock
