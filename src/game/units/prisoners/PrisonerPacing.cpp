/*
 * Chooses the kind of the next prisoner from the game flags and a head count. The tutorial flags
 * come first and send each kind at most once; otherwise the choice follows a fixed short series or
 * a lead that Prisoner2 must hold. Next moves its counters on as it answers, so ask only when the
 * answer will be used.
 */
#include "game/units/prisoners/PrisonerPacing.h"

#include "game/core/GameFlags.h"

#include <algorithm>
#include <utility>

namespace cellblock
{

namespace
{

/// "Adding some prisoners" sends this many Prisoner2, and then one Prisoner1.
constexpr int ADDED_PRISONERS_2 = 3;

} // namespace

UnitSkinType PrisonerPacing::Next(const GameFlags& flags, const Census& census)
{
    if (flags.Has(GameFlag::SpawnForTutorial) || flags.Has(GameFlag::SpawnPrisoner1))
        return NextForTutorial(flags);

    UnitSkinType next = UnitSkinType::None;
    const auto present = static_cast<float>(census.Prisoners1 + census.Prisoners2);
    // With a divider of 3 and a capacity of 12, prisoners come while at most 4 are present. A
    // divider of 0 lifts the limit and is tested before the division.
    if (flags.Has(GameFlag::LowPrisonerSpawn) &&
        (_dividerStayPoint == 0 || census.Capacity / static_cast<float>(_dividerStayPoint) >= present))
        next = NextByLead(flags, census);

    if (flags.Has(GameFlag::NormalPrisonerSpawn))
        next = NextByLead(flags, census);
    else if (flags.Has(GameFlag::AddSomePrisoners) && _addSomePrisonerCount <= ADDED_PRISONERS_2)
        next = _addSomePrisonerCount++ < ADDED_PRISONERS_2 ? UnitSkinType::Prisoner2 : UnitSkinType::Prisoner1;
    return next;
}

void PrisonerPacing::OnPrisoner2Taken()
{
    _lead = std::max(_lead - 1, MIN_LEAD);
}

UnitSkinType PrisonerPacing::NextForTutorial(const GameFlags& flags)
{
    if (flags.Has(GameFlag::SpawnForTutorial) && std::exchange(_hasSentPrisoner2, true))
        return UnitSkinType::None;
    if (!flags.Has(GameFlag::SpawnPrisoner1))
        return UnitSkinType::Prisoner2;
    return std::exchange(_hasSentPrisoner1, true) ? UnitSkinType::None : UnitSkinType::Prisoner1;
}

UnitSkinType PrisonerPacing::NextByLead(const GameFlags& flags, const Census& census)
{
    // With a lead of 2, 5 Prisoner2 against 3 Prisoner1 bring a Prisoner1 and raise the lead to 3.
    // At 5 against 4 Prisoner2 then comes, until it stands at 7 against 4.
    if (census.Prisoners2 - census.Prisoners1 < _lead || !flags.Has(GameFlag::CanSpawnPrisoner1))
        return UnitSkinType::Prisoner2;

    ++_lead;
    return UnitSkinType::Prisoner1;
}

} // namespace cellblock
