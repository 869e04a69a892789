#pragma once

#include "game/core/BaseView.h"

namespace cellblock
{

class Animation;
class InvokeSystem;

enum class DoorType
{
    Street,
    Room,
    Cell,
};

/// A door that opens by itself: one between rooms for the player, the others for AI units.
class DoorView final : public BaseView
{
public:
    DoorType Type() const { return _doorType; }

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void CloseIfClear();
    void Swing(bool open);

    /// Has the clips "Open" and "Close".
    Animation* _animation = nullptr;
    DoorType _doorType = DoorType::Street;
    float _cooldownClose = 2;
    Inject<InvokeSystem> _invokes{this};
    bool _isPrisonerEnter = false;
    bool _isOpen = false;
};

} // namespace cellblock
