#pragma once

#include "game/core/BaseView.h"
#include "game/core/ITickableSystem.h"

#include <vector>

namespace cellblock
{

class Graphic;
class IPlayerStatus;

/// The marker over the player that shows exactly while he can take no more items or no more prisoners. While he
/// stands in a station's zone it is faint, so that it hides nothing written there, such as a price.
class MaxText final : public BaseView, public ITickableSystem
{
public:
    /// Until the next tick that finds a capacity full.
    void Hide();

    void Tick(float deltaTime) override;
    void Construct() override;

    /// How opaque it is while he stands in a zone.
    static constexpr float FAINT = 0.3f;

private:
    Inject<IPlayerStatus> _player{this};
    std::vector<Graphic*> _graphics;
};

} // namespace cellblock
