#pragma once

#include "game/core/GameEvents.h"
#include "game/units/base/BaseUnitView.h"

namespace cellblock
{

class AIUnitStayPoint;
class AppEventProvider;
class CashRegisterPoint;
class GameFlags;
class PointsFactory;

/// The officer of a police car, who queues and pays at the garage's register after each trip. His car point ticks him.
class AICarPoliceman final : public BaseUnitView
{
public:
    enum class PolicemanState
    {
        Idle,
        InOrder,
        Move,
        Return,
    };

    /// He is back where he started.
    Event<> OnReturned;

    Vec3 SpawnPosition() const { return _spawnPosition; }
    void SetSpawnPosition(Vec3 position) { _spawnPosition = position; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// While the queue is full he keeps trying.
    void GoToCashRegister();
    void MoveTo(IAIUnitPoint& unitPoint) override;
    void Return();

    void Reinitialize(const UnitConfig& config);
    void Tick(float deltaTime) override;
    void Describe(Fields& fields) override;
    void Construct() override;

private:
    void SetPolicemanState(PolicemanState state);
    void TryJoinQueue();
    void SpawnCash();
    void ReportToTutorial(GameEvents event);

    NavMeshAgent* _agent = nullptr;
    Inject<PointsFactory> _pointsFactory{this};
    Inject<AppEventProvider> _provider{this};
    Inject<GameFlags> _flags{this};

    PolicemanState _policemanState = PolicemanState::Idle;
    Vec3 _spawnPosition;
    CashRegisterPoint* _cashRegister = nullptr;
    AIUnitStayPoint* _currentPoint = nullptr;
    bool _seeksPlace = false;
};

} // namespace cellblock
