/*
 * Declares a station that is also a point units can be sent to, and from which customers set out.
 */
#pragma once

#include "game/stations/base/BasePointView.h"
#include "game/stations/base/IAIUnitPoint.h"

namespace cellblock
{

class AIFactory;

/// The place that customers come from.
class AIUnitSpawner final : public BasePointView, public IAIUnitPoint
{
public:
    void SpawnCustomer(IAIUnitPoint& target);

    Vec3 GetPosition() const override;
    // Both bases have a PlaceId; this answers the interface with the station's own.
    int PlaceId() const override { return BasePointView::PlaceId(); }

    void SetConfig(const BasePointConfig* config) override;
    void Describe(Fields& fields) override;

private:
    SceneObject* _spawnPoint = nullptr;
    Inject<AIFactory> _aiFactory{this};
};

} // namespace cellblock
