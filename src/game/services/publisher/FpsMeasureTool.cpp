/*
 * Samples the frame rate about once a second between Start and Stop, then reduces the samples to
 * an average and two low percentiles.
 */
#include "game/services/publisher/FpsMeasureTool.h"

#include "game/core/Numbers.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace cellblock
{

namespace
{

constexpr float INTERVAL = 1;

// Interpolates between neighbours. For {30, 60, 60, 60, 60} and 0.05 the position is 0.2, giving
// 30 + 0.2 * 30 = 36. The list must be sorted and not empty, since size() - 1 would wrap round.
int Percentile(const std::vector<int>& sorted, double fraction)
{
    const double position = static_cast<double>(sorted.size() - 1) * fraction;
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return TruncateToInt(sorted[below] + (position - static_cast<double>(below)) * (sorted[above] - sorted[below]));
}

} // namespace

void FpsMeasureTool::Start()
{
    _isRunning = true;
    _sinceReading = 0;
    _readings.clear();
}

void FpsMeasureTool::Tick(float unscaledDeltaTime)
{
    if (!_isRunning)
        return;

    _sinceReading += unscaledDeltaTime;
    if (_sinceReading < INTERVAL)
        return;

    _sinceReading = 0;
    // The reading is the rate of the frame that completes the interval, not a mean over it: a last
    // frame of 0.03125 s gives 32.
    _readings.push_back(TruncateToInt(1 / unscaledDeltaTime));
}

std::optional<FpsMeasureTool::Result> FpsMeasureTool::Stop()
{
    // The exchange ends the run even when there is nothing to report, and the empty check guards
    // the division below.
    if (!std::exchange(_isRunning, false) || _readings.empty())
        return std::nullopt;

    std::ranges::sort(_readings);
    const auto sum = std::accumulate(_readings.begin(), _readings.end(), std::int64_t{0});
    return Result{static_cast<int>(sum / std::ssize(_readings)), Percentile(_readings, 0.01),
                  Percentile(_readings, 0.05)};
}

} // namespace cellblock
