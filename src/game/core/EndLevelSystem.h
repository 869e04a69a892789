#pragma once

#include "engine/container/Injectable.h"

namespace cellblock
{

class InvokeSystem;
class LevelSystem;

/// Ends a level that was lost.
class EndLevelSystem final : public Injectable
{
public:
    using Injectable::Injectable;

    /// Restarts the level after a second.
    void PlayDefeat();
    void RestartLevel();

private:
    Inject<InvokeSystem> _invoke{this};
    Inject<LevelSystem> _levelSystem{this};
};

} // namespace cellblock
