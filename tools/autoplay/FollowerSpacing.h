#pragma once

#include <optional>

namespace cellblock
{

class Navigation;

/// Counts how often those who follow someone stand in him or in one another, as a player would see them merge.
class FollowerSpacing
{
public:
    /// A follower counts as overlapping when he reaches this share of his own width into someone.
    static constexpr float OVERLAP_SHARE = 1.0f / 3;

    /// Once a frame.
    void Observe(const Navigation& navigation);

    /// Of all frames of all followers, the share in which one overlapped; nothing while nobody followed anyone.
    std::optional<double> OverlapShare() const;

private:
    long _followerFrames = 0;
    long _overlapFrames = 0;
};

} // namespace cellblock
