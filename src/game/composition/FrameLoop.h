#pragma once

#include "engine/container/Injectable.h"

#include <vector>

namespace cellblock
{

class GameSystem;
class ITickableSystem;
class InvokeSystem;

/// The game's share of a frame. Outside play only the loading sequence's pauses advance.
class FrameLoop final : public Injectable
{
public:
    using Injectable::Injectable;

    /// Fixes the list of systems, and runs in every frame from now on.
    void Start();

private:
    void Tick();

    Inject<GameSystem> _game{this};
    Inject<InvokeSystem> _invoke{this};
    std::vector<ITickableSystem*> _tickList;
};

} // namespace cellblock
