#pragma once

namespace cellblock
{

/// The look and the role of an AI unit. A member's name is also the name of its sprite.
enum class UnitSkinType
{
    None,
    Prisoner1,
    Prisoner2,
    Visitor,
    PoliceMan,
    PrisonerTutorial,
    Civil,
    Convicted,
    Civil2,
    Prisoner_Brute,
    Prisoner_Jester,
};

} // namespace cellblock
