#pragma once

#include "game/core/GamePlayElement.h"

namespace cellblock
{

class Fields;
struct Sprite;

/// How an amount turns into icons that fly to a HUD counter.
struct ResourceBubbleSetup
{
    GamePlayElement Type{};

    /// The amount that one icon stands for.
    int Conversion = 1;

    /// The most icons that fly at once.
    int Max = 10;
    const Sprite* Icon = nullptr;

    void Describe(Fields& fields);
};

} // namespace cellblock
