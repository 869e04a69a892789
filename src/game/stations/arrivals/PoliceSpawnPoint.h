#pragma once

#include "game/core/UnitType.h"
#include "game/stations/base/BasePointView.h"

namespace cellblock
{

/// The post of one member of staff: where he appears, and waits between errands.
class PoliceSpawnPoint final : public BasePointView
{
public:
    SceneObject& SpawnPoint() const { return *_spawnPoint; }
    UnitType PoliceType() const { return _policeType; }
    bool IsFree() const { return _isFree; }
    void SetPoliceman() { _isFree = false; }
    void SetFree() { _isFree = true; }

    void Describe(Fields& fields) override;

private:
    SceneObject* _spawnPoint = nullptr;
    UnitType _policeType = UnitType::AIPolicemanSecurity;
    bool _isFree = true;
};

} // namespace cellblock
