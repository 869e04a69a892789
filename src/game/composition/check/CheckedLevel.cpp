/*
 * Answers the rules' questions about one built level, and turns a broken rule into a ContentError
 * that gives file, object path and problem.
 */
#include "game/composition/check/CheckedLevel.h"

#include "engine/data/ContentError.h"
#include "game/core/LevelView.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/base/BasePointView.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

const SceneObject& CheckedLevel::Root() const
{
    return View.Object();
}

bool CheckedLevel::StartsActive(const SceneObject& object) const
{
    // The root counts as active whatever its own flag says, and the climb ends there, so the
    // object must be the root or lie beneath it. One inactive ancestor is enough for false.
    return &object == &Root() || (object.IsActiveSelf() && StartsActive(*object.Parent()));
}

const BasePointConfig* CheckedLevel::RowOf(const BasePointView& station) const
{
    const auto row = std::ranges::find(Balance.Points, station.Type(), &BasePointConfig::Type);
    return row == Balance.Points.end() ? nullptr : &*row;
}

const BasePointConfig* CheckedLevel::PricesOf(const BasePointView& station) const
{
    return station.ChooseConfig(RowOf(station));
}

void CheckedLevel::Expect(bool holds, const Component& place, std::string_view problem) const
{
    if (!holds)
        Fail(place, problem);
}

void CheckedLevel::Fail(const Component& place, std::string_view problem) const
{
    throw ContentError(fmt::format("{}: {}: {}", File, place.Object().Path(), problem));
}

} // namespace cellblock
