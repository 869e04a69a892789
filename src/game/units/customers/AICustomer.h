#pragma once

#include "game/units/base/BaseUnitView.h"

namespace cellblock
{

class InvokeSystem;
class VisualView;

enum class CustomerState
{
    None,
    Idle,
    Move,
    Shoot,
    MovingCase,
    IdleCase,
};

/// A customer who walks to a place, shoots for a while and carries a case away. No level has any yet.
class AICustomer final : public BaseUnitView
{
public:
    using BaseUnitView::MoveTo;
    using BaseUnitView::SetState;

    PointStorageView& StorageView() const { return *_storageView; }
    SceneObject* SpawnMoneyPoint() const { return _spawnMoneyPoint; }
    CustomerState GetCustomerState() const { return _customerState; }

    void MoveTo(IAIUnitPoint& point, CustomerState state);
    void SetState(CustomerState state);

    /// Stands in that state where he is.
    void Stop(CustomerState state) { SetState(state); }
    void Shoot();
    void StopShoot();
    void EnableGun(bool enabled);
    void SetPosition(Vec3 position);

    void Reinitialize();
    void Tick(float deltaTime) override;
    void Describe(Fields& fields) override;

private:
    PointStorageView* _storageView = nullptr;
    VisualView* _visualView = nullptr;
    SceneObject* _gun = nullptr;
    SceneObject* _spawnMoneyPoint = nullptr;
    NavMeshAgent* _agent = nullptr;
    Inject<InvokeSystem> _invoke{this};
    CustomerState _customerState = CustomerState::None;
};

} // namespace cellblock
