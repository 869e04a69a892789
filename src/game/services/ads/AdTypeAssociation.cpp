/*
 * Gives the reward type that the publisher is told for a placement, by a written pair for eight
 * placements and by a shared name for the others.
 */
#include "game/services/ads/AdTypeAssociation.h"

#include "engine/base/Names.h"

namespace cellblock
{

AdRewardType PlacementToRewardType(AdPlacement placement)
{
    switch (placement)
    {
    case AdPlacement::BoostSpeedUp:
        return AdRewardType::boost_speed;
    case AdPlacement::BoostIncome:
        return AdRewardType::boost_income;
    case AdPlacement::BoostPrisoner:
        return AdRewardType::boost_prisoners;
    case AdPlacement::BoostWardenPoliceman:
        return AdRewardType::boost_warden_policeman;
    case AdPlacement::UpgradeWindow:
        return AdRewardType::upgrade_window;
    case AdPlacement::RewardedCase:
        return AdRewardType::rewarded_case;
    case AdPlacement::VIPPrisoner:
        return AdRewardType::vip_prisoner;
    case AdPlacement::RewardPoint:
        return AdRewardType::reward_point;
    // A placement without a case is matched by its own name; if no reward type has that name, the
    // result is `other`, so renaming an enumerator on one side alone changes what is reported.
    default:
        // The upgrades have the same names in both.
        return EnumFromName<AdRewardType>(EnumName(placement)).value_or(AdRewardType::other);
    }
}

} // namespace cellblock
