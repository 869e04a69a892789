#pragma once

#include <array>
#include <cstdint>

namespace cellblock
{

/// Which layers meet. Colliders whose layers do not meet neither block nor report each other.
class LayerPairs
{
public:
    static constexpr int LAYER_COUNT = 32;

    static bool IsLayer(int layer) { return layer >= 0 && layer < LAYER_COUNT; }

    static LayerPairs Every()
    {
        LayerPairs pairs;
        pairs._masks.fill(~0u);
        return pairs;
    }

    void Add(int a, int b)
    {
        _masks[a] |= 1u << b;
        _masks[b] |= 1u << a;
    }

    bool Meet(int a, int b) const { return IsLayer(a) && IsLayer(b) && (_masks[a] >> b & 1) != 0; }

    /// The layers that meet one, bit n for layer n.
    std::uint32_t MetBy(int layer) const { return IsLayer(layer) ? _masks[layer] : 0; }

private:
    std::array<std::uint32_t, LAYER_COUNT> _masks{};
};

} // namespace cellblock
