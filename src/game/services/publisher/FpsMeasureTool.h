#pragma once

#include <optional>
#include <vector>

namespace cellblock
{

/// Takes a reading of the frame rate every second, and sums the readings up.
class FpsMeasureTool
{
public:
    struct Result
    {
        int Average = 0;
        int Percentile1 = 0;
        int Percentile5 = 0;
    };

    bool IsRunning() const { return _isRunning; }
    void Start();
    void Tick(float unscaledDeltaTime);

    /// Nothing if there was no reading.
    std::optional<Result> Stop();

private:
    bool _isRunning = false;
    float _sinceReading = 0;
    std::vector<int> _readings;
};

} // namespace cellblock
