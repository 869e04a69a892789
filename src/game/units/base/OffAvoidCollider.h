#pragma once

#include "game/core/BaseView.h"

namespace cellblock
{

/// A zone in which units that are leaving stop giving way to each other.
class OffAvoidCollider final : public BaseView
{
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace cellblock
