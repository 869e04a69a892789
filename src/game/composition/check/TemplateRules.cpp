#include "game/composition/check/TemplateRules.h"

#include "engine/data/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameLayers.h"
#include "game/ui_framework/AdBaseButton.h"
#include "game/ui_framework/BaseGamePlayElement.h"
#include "game/ui_framework/CustomTutorialTarget.h"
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

void CheckUpgradeRow(const UpgradeItemUI& row, std::string_view file)
{
    using enum GameParamType;
    constexpr GameParamType OF_ROOM_4[] = {CashierRoom4, PoliceRoom4Count, PoliceRoom4Speed, Room4Income};
    if (std::ranges::count(OF_ROOM_4, row.ParamType()) > 0)
        Expect(row.AdButton().GetAdPlacement() == AdPlacement::UpgradeWindow, file, row,
               "room 4 has no placements of its own, so its rows use UpgradeWindow");
}

void CheckHudElement(const BaseGamePlayElement& element, std::string_view file)
{
    const auto* marker = element.Object().GetComponentInParent<CustomTutorialTarget>();
    if (element.Type() == GamePlayElement::SkillsButton)
        Expect(marker && marker->Target() == TutorialTarget::BlockBuyPoint, file, element,
               "the skills button needs a BlockBuyPoint marker, or it takes the money for the first cell");
}

void CheckUnit(const AIUnit& unit, std::string_view file)
{
    const SceneObject& object = unit.Object();
    const bool hasOneFigure = object.GetComponent<FigureCollider>() &&
                              object.GetComponentsInChildren<Collider>(Search::WithInactive).size() == 1;
    Expect(hasOneFigure && object.Layer == GameLayers::AI_LAYER, file, unit,
           "an AIUnit needs exactly one collider: its figure on layer 9");
}

} // namespace

void CheckTemplate(const SceneObject& built, std::string_view file)
{
    if (const auto* window = built.GetComponentInChildren<UpgradePoliceWindow>(Search::WithInactive))
        CheckUpgradeWindow(*window, file);
    for (const UpgradeItemUI* row : built.GetComponentsInChildren<UpgradeItemUI>(Search::WithInactive))
        CheckUpgradeRow(*row, file);
    for (const auto* element : built.GetComponentsInChildren<BaseGamePlayElement>(Search::WithInactive))
        CheckHudElement(*element, file);
    if (const auto* unit = built.GetComponent<AIUnit>())
        CheckUnit(*unit, file);
}

} // namespace cellblock
