#include "game/composition/check/TemplateRules.h"

#include "engine/data/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameLayers.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

void Expect(bool holds, std::string_view file, const Component& place, std::string_view problem)
{
    if (!holds)
        throw ContentError(fmt::format("{}: {}: {}", file, place.Object().Path(), problem));
}

bool StartsWith(const std::vector<UpgradeItemUI*>& rows, std::initializer_list<GameParamType> types)
{
    return std::ranges::mismatch(types, rows, {}, {}, &UpgradeItemUI::ParamType).in1 == types.end();
}

// The tutorial finds its rows by their places.
void CheckUpgradeWindow(const UpgradePoliceWindow& window, std::string_view file)
{
    using enum GameParamType;
    Expect(StartsWith(window.GetRoom1UpgradeItems(), {SecurityCount, CashierRoom1}), file, window,
           "room 1's first rows must be SecurityCount and CashierRoom1");
    Expect(StartsWith(window.GetRoom2UpgradeItems(), {CashierRoom2}), file, window,
           "room 2's first row must be CashierRoom2");
    Expect(StartsWith(window.GetPlayerUpgradeItems(), {CriminalCapacity}), file, window,
           "the player's first row must be CriminalCapacity");
}

void CheckUnit(const AIUnit& unit, std::string_view file)
{
    const SceneObject& object = unit.Object();
    const bool hasOneCapsule = object.GetComponent<CapsuleCollider>() &&
                               object.GetComponentsInChildren<Collider>(Search::WithInactive).size() == 1;
    Expect(hasOneCapsule && object.Layer == GameLayers::AI_LAYER, file, unit,
           "an AIUnit needs exactly one collider: a capsule on layer 9");
}

} // namespace

void CheckTemplate(const SceneObject& built, std::string_view file)
{
    if (const auto* window = built.GetComponentInChildren<UpgradePoliceWindow>(Search::WithInactive))
        CheckUpgradeWindow(*window, file);
    if (const auto* unit = built.GetComponent<AIUnit>())
        CheckUnit(*unit, file);
}

} // namespace cellblock
