/*
 * Sets up a prisoner's seat so that it starts hidden yet free, and gives each pose a place even
 * when none is authored.
 */
#include "game/stations/cells/PrisonerSeatView.h"

#include "engine/scene/References.h"
#include "game/progression/CameraLook.h"
#include "game/ui_framework/CustomTutorialTarget.h"

namespace cellblock
{

CustomTutorialTarget* PrisonerSeatView::GetTutorialTarget() const
{
    return Object().GetComponentInParent<CustomTutorialTarget>();
}

void PrisonerSeatView::Init()
{
    SeatView::Init();
    // Must follow the base Init, which marks the seat taken. Writing the flag directly raises no
    // OnFree.
    IsFree = true;
}

void PrisonerSeatView::LaunchCameraLook()
{
    if (_cameraLook)
        _cameraLook->Launch();
}

void PrisonerSeatView::Describe(Fields& fields)
{
    SeatView::Describe(fields);
    fields.Optional("_outCellPos", _outCellPos);
    fields.Optional("_pushUp", _pushUp);
    fields.Optional("_lie", _lie);
    fields.Optional("_cry", _cry);
    fields.Optional("_stayPoint", _stayPoint);
    fields.Optional("_cameraLook", _cameraLook);

    // Needs _pos, so the base Describe has to run first. _outCellPos and _cameraLook get no such
    // fallback and may stay null.
    for (SceneObject** pose : {&_pushUp, &_lie, &_cry, &_stayPoint})
        *pose = *pose ? *pose : &Pos();
}

} // namespace cellblock
