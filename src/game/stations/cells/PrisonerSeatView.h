#pragma once

#include "game/stations/cells/SeatView.h"

namespace cellblock
{

class CameraLook;
class CustomTutorialTarget;

/// A prisoner's seat on a waiting bench or in a cell. The places for poses are the seat's own unless authored.
class PrisonerSeatView final : public SeatView
{
public:
    /// Where a prisoner appears when his time is up; a waiting seat has none.
    SceneObject* OutCellPos() const { return _outCellPos; }
    SceneObject& PushUp() const { return *_pushUp; }
    SceneObject& Lie() const { return *_lie; }
    SceneObject& Cry() const { return *_cry; }
    SceneObject& StayPoint() const { return *_stayPoint; }
    CustomTutorialTarget* GetTutorialTarget() const;

    /// Hides the seat, but leaves it free.
    void Init() override;
    void LaunchCameraLook();

    void Describe(Fields& fields) override;

private:
    SceneObject* _outCellPos = nullptr;
    SceneObject* _pushUp = nullptr;
    SceneObject* _lie = nullptr;
    SceneObject* _cry = nullptr;
    SceneObject* _stayPoint = nullptr;
    CameraLook* _cameraLook = nullptr;
};

} // namespace cellblock
