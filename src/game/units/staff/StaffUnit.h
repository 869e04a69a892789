#pragma once

#include "game/units/base/BaseUnitView.h"

namespace cellblock
{

class PointsFactory;
class UnitFactory;

/// A pooled policeman who walks from his post to his errands and back.
class StaffUnit : public BaseUnitView
{
public:
    /// Whether he can be given work.
    bool IsFree() const { return _isFree; }
    void MakeBusy() { _isFree = false; }

    void ApplySpeed(float speed);
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetSpawnPosition(Vec3 position) { _spawnPosition = position; }
    void SetDestination(Vec3 destination);

    void Describe(Fields& fields) override;

protected:
    static constexpr float ARRIVAL_DISTANCE = 0.1f;

    /// For generators and order points, whose centres he need not reach.
    static constexpr float WIDE_ARRIVAL_DISTANCE = 0.2f;

    /// Takes the parameters and the speed of a balance row.
    void Configure(const UnitConfig& config);

    /// One frame of walking: turns him the way he goes, and tells whether he is there.
    bool Approach(float deltaTime, float within = ARRIVAL_DISTANCE);

    Inject<PointsFactory> _pointsFactory{this};
    Inject<UnitFactory> _unitFactory{this};
    NavMeshAgent* _navMeshAgent = nullptr;
    Vec3 _spawnPosition;
    bool _isFree = false;
};

} // namespace cellblock
