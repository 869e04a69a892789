#pragma once

#include "engine/container/Injectable.h"

#include <ranges>
#include <span>
#include <vector>

namespace cellblock
{

/// The game's random picks, drawn from the engine's seeded source.
class Random final : public Injectable
{
public:
    using Injectable::Injectable;

    /// In [0, 1].
    float Value();
    float Range(float min, float max);

    /// In [min, max).
    int Range(int min, int max);

    /// Any of the items; a default value if there are none.
    template <std::ranges::random_access_range Items>
    std::ranges::range_value_t<Items> RandomValue(const Items& items)
    {
        if (std::ranges::empty(items))
            return {};
        return std::ranges::begin(items)[Range(0, static_cast<int>(std::ranges::size(items)))];
    }

    /// Picks by weight; -1 if there are none.
    int GetRandomItemIndex(std::span<const float> weights);

    /// Picks by the items' member `RandomWeight`; null if there are none.
    template <class Item>
    const Item* GetRandomItem(const std::vector<Item>& items)
    {
        std::vector<float> weights;
        for (const Item& item : items)
            weights.push_back(item.RandomWeight);
        return items.empty() ? nullptr : &items[GetRandomItemIndex(weights)];
    }
};

/// A value with its weight in a pick.
template <class T>
struct RandomItem
{
    T Type{};
    float RandomWeight = 0;
};

} // namespace cellblock
