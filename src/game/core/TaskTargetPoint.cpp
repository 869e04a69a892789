/*
 * Sets the object itself as the camera point before reading the fields, so that it serves as the
 * default.
 */
#include "game/core/TaskTargetPoint.h"

#include "engine/scene/References.h"

namespace cellblock
{

void TaskTargetPoint::Describe(Fields& fields)
{
    CameraPoint = &Object();
    fields.Required("PointId", PointId);
    fields.Optional("CameraPoint", CameraPoint);
    fields.Check(CameraPoint != nullptr, "CameraPoint", "must name an object");
}

} // namespace cellblock
