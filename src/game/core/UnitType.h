#pragma once

namespace cellblock
{

/// The kinds of unit; the key of their balance rows.
enum class UnitType
{
    Player,
    Prisoner,
    AIUnit,
    Waiter,
    Visitor,
    AIPolicemanSecurity,
    AIPolicemanClerk,
    AIPolicemanAssistant,
    AICashier,
    AICarPoliceman,
    VIPPrisoner,
    AIPolicemanWarden,
    AIPolicemanRoom4,
};

} // namespace cellblock
