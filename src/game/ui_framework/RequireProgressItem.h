#pragma once

#include "engine/base/Event.h"
#include "game/ui_framework/RequireItem.h"

#include <algorithm>

namespace cellblock
{

/// A requirement that counts what has been delivered.
struct RequireProgressItem : RequireItem
{
    float ProgressCount = 0;

    /// Raised after every update, also one that changed nothing.
    Event<> ProgressUpdate;

    RequireProgressItem(GameParamType type, int count) : RequireItem{type, count} {}

    float NormalizeProgress() const { return Count > 0 ? ProgressCount / static_cast<float>(Count) : 0; }

    void UpdateProgress(int amount)
    {
        ProgressCount = std::min(ProgressCount + static_cast<float>(amount), static_cast<float>(Count));
        ProgressUpdate.Raise();
    }
};

} // namespace cellblock
