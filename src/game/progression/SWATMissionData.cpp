/*
 * Passes a delivery to the first requirement of its type, if any, and announces progress either
 * way, holding itself alive until the listeners are done.
 */
#include "game/progression/SWATMissionData.h"

#include "game/ui_framework/RequireProgressItem.h"

#include <algorithm>

namespace cellblock
{

void SWATMissionData::UpdateProgress(GameParamType res, int amount)
{
    const auto held = shared_from_this();
    const auto requirement = std::ranges::find(Resources, res, &RequireProgressItem::Type);
    if (requirement != Resources.end())
        (*requirement)->UpdateProgress(amount);
    ProgressUpdate.Raise(*this);
}

} // namespace cellblock
