#pragma once

namespace cellblock
{

class WindowsSystem;
struct RewardWindowData;

/// Opens the reward window. Without a callback for the plain reward, only the advertisement button shows.
void OfferReward(WindowsSystem& windows, RewardWindowData data);

} // namespace cellblock
