#pragma once

namespace cellblock
{

/// The counters and buttons of the HUD that other code can point at or fly icons to.
enum class GamePlayElement
{
    None,
    Soft,
    Hard,
    SkillsButton,
    Res1,
    Res2,
    Exp,
};

} // namespace cellblock
