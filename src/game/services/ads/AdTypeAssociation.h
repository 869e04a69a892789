#pragma once

#include "game/core/AdPlacement.h"
#include "game/core/AdRewardType.h"

namespace cellblock
{

/// The publisher's word for what an advertisement at a placement pays for.
AdRewardType PlacementToRewardType(AdPlacement placement);

} // namespace cellblock
