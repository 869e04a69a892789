#pragma once

#include "engine/base/Math.h"

namespace cellblock
{

class AIUnitStayPoint;
class BaseUnitView;

/// A place that a unit can book and walk to.
class IAIUnitPoint
{
public:
    bool IsFree = false;

    virtual ~IAIUnitPoint() = default;

    virtual bool CanComeOver() const { return true; }
    virtual void OnUnitComing(BaseUnitView&) {}
    virtual Vec3 GetPosition() const = 0;
    virtual void OnUnitCame(BaseUnitView&) {}
    virtual AIUnitStayPoint* GetFreeAIUnitStayPoint() { return nullptr; }
    virtual int PlaceId() const = 0;
};

} // namespace cellblock
