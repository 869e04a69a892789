/*
 * Puts a cashier at a register's point and keeps a small state of his own, which returns the unit
 * to idle.
 */
#include "game/units/staff/AICashier.h"

#include "engine/base/Log.h"
#include "engine/scene/References.h"
#include "game/progression/CameraLook.h"
#include "game/stations/registers/CashRegisterPoint.h"

namespace cellblock
{

void AICashier::Reinitialize(const UnitConfig& config)
{
    _unitConfig = &config;
    Init();
    SetLayerWeight(CARRY_LAYER, 0);
    SetCashierState(AICashierState::Idle);
}

void AICashier::SetCashPoint(const CashRegisterPoint* point)
{
    if (!point)
    {
        GetLog().Error("CashRegisterPoint is NULL");
        return;
    }

    Object().SetPosition(point->AIPoint().Position());
    Object().SetRotation(point->AIPoint().Rotation());
}

void AICashier::SetCashierState(AICashierState state)
{
    // The exchange stores the new state and yields the old one, so the unit is set idle on a
    // change into Idle only. The first Reinitialize comes from None and gets through; a second one
    // finds Idle already there.
    if (std::exchange(_cashierState, state) != state && state == AICashierState::Idle)
        SetState(UnitState::Idle);
}

void AICashier::LaunchCameraLook()
{
    if (_cameraLook)
        _cameraLook->Launch();
}

void AICashier::Describe(Fields& fields)
{
    BaseUnitView::Describe(fields);
    fields.Optional("_cameraLook", _cameraLook);
}

} // namespace cellblock
