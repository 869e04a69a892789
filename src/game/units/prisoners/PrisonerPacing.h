#pragma once

#include "game/core/UnitSkinType.h"

namespace cellblock
{

class GameFlags;

/// Decides which kind of prisoner comes next to the first room's seats, as the tutorial's flags allow.
class PrisonerPacing
{
public:
    /// How many of each kind are in the level, and how many the zone may hold.
    struct Census
    {
        int Prisoners1 = 0;
        int Prisoners2 = 0;
        float Capacity = 0;
    };

    /// None when nobody is to come.
    UnitSkinType Next(const GameFlags& flags, const Census& census);

    /// Each Prisoner2 who is taken brings the next Prisoner1 sooner.
    void OnPrisoner2Taken();
    void ChangeDivider(int change) { _dividerStayPoint += change; }

private:
    static constexpr int MIN_LEAD = 2;

    UnitSkinType NextForTutorial(const GameFlags& flags);
    UnitSkinType NextByLead(const GameFlags& flags, const Census& census);

    /// By how many Prisoner2 must outnumber Prisoner1 before another Prisoner1 comes.
    int _lead = MIN_LEAD;

    /// While few prisoners come, the capacity is divided by this.
    int _dividerStayPoint = 3;
    int _addSomePrisonerCount = 0;
    bool _hasSentPrisoner1 = false;
    bool _hasSentPrisoner2 = false;
};

} // namespace cellblock
