/*
 * Chooses the pool from which FxFactory spawns an effect; None spawns nothing.
 */
#pragma once

namespace cellblock
{

enum class FXType
{
    None,
    Confetti,
    Teleport,
};

} // namespace cellblock
