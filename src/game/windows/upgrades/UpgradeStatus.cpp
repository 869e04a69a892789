/*
 * Turns the state of an upgrade into the text of its row. UpgradeValueText picks the label and
 * unit by type; Step then words a changing value and Hires a head count. Both end in WithPreview,
 * which adds the green next-level part unless the upgrade is capped.
 */
#include "game/windows/upgrades/UpgradeStatus.h"

#include "game/windows/Format.h"

namespace cellblock
{

namespace
{

std::string WithPreview(const UpgradeStatus& status, const std::string& now, std::string_view preview)
{
    return status.IsCap ? now : fmt::format("{0}<color=#00DD1B>{1}</color>", now, preview);
}

/// `pattern` puts a unit around a number.
std::string Step(const UpgradeStatus& status, std::string_view label, std::string_view pattern, float now, float next)
{
    // The pattern is known only at run time, so it needs fmt::runtime; fmt may check plain format
    // strings while compiling.
    const auto word = [pattern](float value) { return fmt::format(fmt::runtime(pattern), FormatNumber(value)); };
    return WithPreview(status, fmt::format("{0}: {1}", label, word(now)), " -> " + word(next));
}

// The preview is a fixed +1; NextValue is not read.
std::string Hires(const UpgradeStatus& status, std::string_view label)
{
    return WithPreview(status, fmt::format("{0}: {1}", label, FormatNumber(status.Value)), "+1");
}

} // namespace

std::optional<std::string> UpgradeValueText(GameParamType type, const UpgradeStatus& status, float seatTime)
{
    using enum GameParamType;
    // The percentage is the part cut from seatTime: 10 seconds at 20 percent become 8.
    const auto shortened = [seatTime](float percent) { return seatTime * (1 - percent / 100); };
    switch (type)
    {
    case CollectRange:
        return Step(status, "Range", "{0}m", status.Value, status.NextValue);
    case CriminalCapacity:
    case ItemCapacity:
    case PlayerSpeed:
    case SecuritySpeed:
    case ClerkSpeed:
    case AssistantSpeed:
    case SecurityCapacity:
    case PoliceRoom4Speed:
        return Step(status, "Value", "{0}", status.Value, status.NextValue);
    case Room1Income:
    case Room2Income:
    case Room3Income:
    case Room4Income:
        // At level 1 the multiplier reads x1 whatever Value holds, except at the cap, where Value
        // itself is shown.
        return Step(status, "Value", "x{0}", status.Level == 1 && !status.IsCap ? 1 : status.Value, status.NextValue);
    case Room1Speed:
    case Room2Speed:
    case Room3Speed:
    case Room4Speed:
        if (status.Level == 1 && status.IsCap)
            return "0s";
        return Step(status, "Value", "{0}s", shortened(status.Value), shortened(status.NextValue));
    case SecurityCount:
        return Hires(status, "Policemans");
    case ClerkCount:
        return Hires(status, "Clerks");
    case AssistantCount:
        return Hires(status, "Judge Assistant");
    case PoliceRoom4Count:
        return Hires(status, "Assistant");
    case CashierRoom1:
    case CashierRoom2:
    case CashierRoom3:
    case CashierRoom4:
        return Hires(status, "Cashiers");
    default:
        return std::nullopt;
    }
}

} // namespace cellblock
