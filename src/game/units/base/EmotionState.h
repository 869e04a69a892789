#pragma once

namespace cellblock
{

/// The face in a unit's bubble. The names are those of the sprites.
enum class EmotionState
{
    None,
    Angry,
    BigSmile,
    Happy,
    Sad,
    SadCry,
};

} // namespace cellblock
