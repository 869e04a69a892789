#pragma once

namespace cellblock
{

/// The place ids by which units and cashiers find their registers.
namespace RegisterPlaces
{

inline constexpr int ROOM_1 = 0;
inline constexpr int GARAGE = 1;
inline constexpr int COURT = 2;
inline constexpr int WING = 3;
inline constexpr int VISITORS = 4;

} // namespace RegisterPlaces

} // namespace cellblock
