#pragma once

#include "game/core/BaseView.h"
#include "game/core/ITickableSystem.h"

namespace cellblock
{

class IPlayerStatus;

/// The marker over the player that shows exactly while he can take no more items or no more prisoners. It reads as
/// plainly wherever he stands, in a station's zone too.
class MaxText final : public BaseView, public ITickableSystem
{
public:
    /// Until the next tick that finds a capacity full.
    void Hide();

    void Tick(float deltaTime) override;
    void Construct() override { Hide(); }

private:
    Inject<IPlayerStatus> _player{this};
};

} // namespace cellblock
