#pragma once

#include "engine/scene/SceneObject.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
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
    CheckedLevel(std::string file, const LevelView& view, const BalanceConfig& balance)
        : File(std::move(file)), View(view), Balance(balance)
    {
    }

    std::string File;
    const LevelView& View;
    const BalanceConfig& Balance;

    const SceneObject& Root() const;

    /// Inactive ones included, in the order of the hierarchy. The level is not changed while it is checked, so each
    /// kind is looked for once.
    template <class T>
    const std::vector<T*>& All() const
    {
        auto [found, isNew] = _found.try_emplace(std::type_index(typeid(T)));
        if (isNew)
            found->second = Root().GetComponentsInChildren<T>(Search::WithInactive);
        return std::any_cast<const std::vector<T*>&>(found->second);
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

private:
    mutable std::map<std::type_index, std::any> _found;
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
