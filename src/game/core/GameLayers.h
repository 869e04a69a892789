#pragma once

namespace cellblock
{

/// The layers by which a zone tells who has entered it.
namespace GameLayers
{

inline constexpr int STORAGE_LAYER = 6;
inline constexpr int PLAYER_LAYER = 8;
inline constexpr int AI_LAYER = 9;
inline constexpr int COLLECT_LAYER = 11;
inline constexpr int CASHIER_LAYER = 14;

inline constexpr int STORAGE_MASK = 1 << STORAGE_LAYER;
inline constexpr int PLAYER_MASK = 1 << PLAYER_LAYER;
inline constexpr int AI_MASK = 1 << AI_LAYER;
inline constexpr int COLLECT_MASK = 1 << COLLECT_LAYER;
inline constexpr int CASHIER_MASK = 1 << CASHIER_LAYER;

} // namespace GameLayers

} // namespace cellblock
