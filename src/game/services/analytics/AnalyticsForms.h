#pragma once

#include "game/core/EventArgs.h"
#include "sdk/AnalyticsParameter.h"

namespace cellblock
{

/// An argument as text: an enumeration by its name, a number in its shortest form. Empty if it is missing.
std::string ArgText(EventArgs args, std::size_t index);

/// The totals with every value as text.
AnalyticsParameters GetDataForAppMetric(const SoftReceivedEventData& data);

/// The totals as integers. Where nothing can be spent, a report of spending has no value.
AnalyticsParameters GetDataForFirebase(const SoftReceivedEventData& data);

} // namespace cellblock
