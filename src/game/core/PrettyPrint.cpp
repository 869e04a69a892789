/*
 * Formats numbers by splitting them into a mantissa and a power of 1000 and adding a suffix for
 * the power. The suffixes are looked up in the localization and cached, so UpdateLocalization has
 * to run again when the language changes. Durations are split into days, hours, minutes and
 * seconds and written from the largest part down.
 */
#include "game/core/PrettyPrint.h"

#include "game/core/Localization.h"
#include "game/core/Numbers.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

constexpr double GROUP = 1000;
constexpr int GROUP_DIGITS = 3;

/// Halves round away from zero, and trailing zeros are dropped.
std::string WithTwoDecimalsAtMost(double value)
{
    // Adding 0.0 turns a negative zero into a plain one, so -0.001 prints as 0 and not -0.
    std::string text = fmt::format("{:.2f}", std::round(value * 100) / 100 + 0.0);
    // Only digits behind a point may go: 1.50 becomes 1.5, while infinity has no point and stays
    // whole.
    if (text.find('.') != std::string::npos)
        text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

// Only a reference is kept, so the localization must not be null and must outlive this object.
PrettyPrint::PrettyPrint(const Localization* localization) : _localization(*localization)
{
    UpdateLocalization();
}

void PrettyPrint::UpdateLocalization()
{
    _localizedPrefixes.clear();
    for (int digits = GROUP_DIGITS;; digits += GROUP_DIGITS)
    {
        const std::string token = fmt::format("exp{0}", digits);
        std::string suffix = ToLocalized(token);
        // An unknown token comes back unchanged, which marks the end of the suffixes; a gap at
        // exp9 would hide exp12.
        if (suffix == token)
            return;
        _localizedPrefixes.push_back(std::move(suffix));
    }
}

std::string PrettyPrint::ToLocalized(std::string_view token) const
{
    return _localization.Get(token);
}

std::string PrettyPrint::ToFormattedString(float value) const
{
    const auto [mantissa, exponent] = GetMantissaAndExp(value);
    std::string text = WithTwoDecimalsAtMost(mantissa);
    if (exponent == 0)
        return text;

    // Filled to three digits, so that a counter keeps its width.
    if (text.size() < GROUP_DIGITS)
        text += '.';
    // So 1.5 becomes 1.50, 10 becomes 10.0, and 100 stays as it is.
    if (text.find('.') != std::string::npos && text.size() <= GROUP_DIGITS)
        text.resize(GROUP_DIGITS + 1, '0');
    return text + Suffix(exponent);
}

std::string PrettyPrint::ToFormattedRoundedString(double value) const
{
    const auto [mantissa, exponent] = GetMantissaAndExp(value);
    return std::to_string(TruncateToInt(mantissa)) + Suffix(exponent);
}

std::pair<double, int> PrettyPrint::GetMantissaAndExp(double value)
{
    double power = 1;
    int exponent = 0;
    // 1250000 gives 1.25 and 2. Infinity would never end this loop, hence the finiteness test;
    // negative values keep the exponent 0.
    for (; std::isfinite(value) && power * GROUP <= value; ++exponent)
        power *= GROUP;
    return {value / power, exponent};
}

PrettyPrint::TimeInfo PrettyPrint::ToTimeInfo(float seconds)
{
    // Rounding comes before the split, so 59.2 seconds give 1 minute and 0 seconds, never 60
    // seconds.
    const int total = CeilToInt(seconds);
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

std::string PrettyPrint::ToTimeStr(TimeInfo time, int maxValuesCount, bool printZeros, bool printSuffix) const
{
    const std::pair<int, std::string_view> parts[] = {
        {time.Days, "DD"}, {time.Hours, "HH"}, {time.Minutes, "MM"}, {time.Seconds, "SS"}};

    std::string text;
    int written = 0;
    int larger = 0;
    for (const auto& [value, token] : parts)
    {
        // One hour and five seconds give 1:0:5 with zeros and 1:5 without. Seconds are written
        // even at zero if nothing else was, so the text is never empty.
        if (value != 0 || (printZeros && larger > 0) || (token == "SS" && written == 0))
        {
            if (written > 0)
                text += printSuffix ? ' ' : ':';
            text += fmt::format("{0}{1}", value, printSuffix ? ToLocalized(token) : "");
            // The count is at least 1 here, so a limit of 0 never matches.
            if (++written == maxValuesCount)
                break;
        }
        larger += value;
    }
    return text;
}

std::string PrettyPrint::ToTimeStr(float seconds, int maxValuesCount, bool printZeros, bool printSuffix) const
{
    return ToTimeStr(ToTimeInfo(seconds), maxValuesCount, printZeros, printSuffix);
}

std::string PrettyPrint::Suffix(int exponent) const
{
    if (exponent == 0)
        return {};
    // The first suffix belongs to exponent 1. With four suffixes, exponent 5 falls back to e15.
    return exponent <= std::ssize(_localizedPrefixes) ? _localizedPrefixes[exponent - 1]
                                                      : fmt::format("e{0}", exponent * GROUP_DIGITS);
}

} // namespace cellblock
