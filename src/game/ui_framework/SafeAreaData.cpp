#include "game/ui_framework/SafeAreaData.h"

#include "engine/input/Input.h"

#include <stdexcept>

namespace cellblock
{

namespace
{

/// In parts of the screen.
struct Table
{
    Rect Portrait;
    Rect Landscape;
};

/// In the order of DeviceType, from its first device on.
constexpr Table TABLES[] = {
    {{{0, 0.04187192f}, {1, 0.9039409f}}, {{0.054187194f, 0.056f}, {0.89162564f, 0.944f}}},
    {{{0, 0.03794643f}, {1, 0.9129464f}}, {{0.04910714f, 0.050724637f}, {0.90178573f, 0.9492754f}}},
    {{{0, 0}, {1, 0.94222975f}}, {{0, 0}, {0.94222975f, 1}}},
    {{{0, 0}, {1, 0.94222975f}}, {{0.05777027f, 0}, {0.94222975f, 1}}},
    {{{0, 0.045454547f}, {1, 0.9812834f}}, {{0, 0.045454547f}, {1, 0.9812834f}}},
    {{{0, 0.04187192f}, {1, 0.9236453f}}, {{0.054187194f, 0.056f}, {0.89162564f, 0.944f}}},
};

/// A screen of this height is taken for the last device of the list.
constexpr float TELLTALE_HEIGHT = 2244;

} // namespace

Rect SafeAreaData::Get(DeviceType sim, const Screen& screen)
{
    if (sim < DeviceType::None || sim > DeviceType::HuaweiP20)
        throw std::invalid_argument("sim");
    if (sim == DeviceType::None)
        return screen.Size.y == TELLTALE_HEIGHT ? Get(DeviceType::HuaweiP20, screen) : screen.SafeArea();

    const Table& table = TABLES[static_cast<int>(sim) - 1];
    const Rect area = screen.Size.x < screen.Size.y ? table.Portrait : table.Landscape;
    return {area.Min * screen.Size, area.Size * screen.Size};
}

} // namespace cellblock
