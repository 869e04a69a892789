#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

class BasePointView;
class LevelView;
struct BalanceConfig;
struct BasePointConfig;

/// A level that is built but not brought to life, with what the rules need to ask about it.
struct CheckedLevel
{
    std::string File;
    const LevelView& View;
    const BalanceConfig& Balance;

    const SceneObject& Root() const;

    /// Inactive ones included, in the order of the hierarchy.
    template <class T>
    std::vector<T*> All() const
    {
        return Root().GetComponentsInChildren<T>(Search::WithInactive);
    }

    /// Whether the object is active once the level is.
    bool StartsActive(const SceneObject& object) const;

    /// The balance's row for the station's type, which its parameters come from; null if there is none.
    const BasePointConfig* RowOf(const BasePointView& station) const;

    /// Where its price comes from: its local configuration, or else that row.
    const BasePointConfig* PricesOf(const BasePointView& station) const;

    /// Throws a ContentError about the component's object unless the rule holds.
    void Expect(bool holds, const Component& place, std::string_view problem) const;

    /// Throws a ContentError about the component's object. Where a rule is tried often, its message is made only for
    /// this.
    [[noreturn]] void Fail(const Component& place, std::string_view problem) const;
};

/// Tests what the stations need of each other and of the balance.
void CheckStations(const CheckedLevel& level);

/// Tests that what is solid is drawn: no collider that stops the officer reaches beyond the things shown.
void CheckSolids(const CheckedLevel& level);

/// Tests that the officer can walk between the stations that work together without crossing a buy zone.
void CheckWays(const CheckedLevel& level);

/// Tests that the level has what its tutorial and its tasks lead to, and that the areas open in time with them.
void CheckProgression(const CheckedLevel& level);

} // namespace cellblock
