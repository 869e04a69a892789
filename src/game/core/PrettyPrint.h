#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cellblock
{

struct Localization;

/// Turns tokens, large numbers and durations into text for the player.
class PrettyPrint
{
public:
    struct TimeInfo
    {
        int Days = 0;
        int Hours = 0;
        int Minutes = 0;
        int Seconds = 0;
    };

    explicit PrettyPrint(const Localization* localization);

    /// Reads the suffixes of the powers of 1000 again.
    void UpdateLocalization();

    std::string ToLocalized(std::string_view token) const;

    /// At most two decimals, shortened from 1000 on: 999, 1.25K, 10.5K, 100K.
    std::string ToFormattedString(float value) const;

    /// Shortened and without decimals: 1999 gives 1K.
    std::string ToFormattedRoundedString(double value) const;

    /// The value as a mantissa and a power of 1000.
    static std::pair<double, int> GetMantissaAndExp(double value);

    /// Rounds up to whole seconds.
    static TimeInfo ToTimeInfo(float seconds);

    /// Writes at most `maxValuesCount` parts, or all of them for 0. `printZeros` keeps zeros after the first part.
    std::string ToTimeStr(TimeInfo time, int maxValuesCount, bool printZeros, bool printSuffix) const;
    std::string ToTimeStr(float seconds, int maxValuesCount, bool printZeros, bool printSuffix) const;

private:
    std::string Suffix(int exponent) const;

    const Localization& _localization;
    std::vector<std::string> _localizedPrefixes;
};

} // namespace cellblock
