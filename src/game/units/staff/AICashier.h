#pragma once

#include "game/units/base/BaseUnitView.h"

namespace cellblock
{

class CameraLook;
class CashRegisterPoint;

enum class AICashierState
{
    None,
    Idle,
};

/// Stands at a register, which knows him by his collider's layer and then serves by itself.
class AICashier final : public BaseUnitView
{
public:
    void Reinitialize(const UnitConfig& config);
    void SetCashPoint(const CashRegisterPoint* point);
    void SetCashierState(AICashierState state);
    void LaunchCameraLook();

    void Describe(Fields& fields) override;

private:
    CameraLook* _cameraLook = nullptr;
    AICashierState _cashierState = AICashierState::None;
};

} // namespace cellblock
