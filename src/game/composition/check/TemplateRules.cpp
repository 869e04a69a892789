#include "game/composition/check/TemplateRules.h"

#include "engine/data/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/composition/check/Ranges.h"
#include "game/core/GameLayers.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/garage/PoliceCarView.h"
#include "game/stations/items/CollectableItem.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/ui_framework/AdBaseButton.h"
#include "game/ui_framework/BaseGamePlayElement.h"
#include "game/ui_framework/CustomTutorialTarget.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace cellblock
{

namespace
{

void Expect(bool holds, std::string_view file, const Component& place, std::string_view problem)
{
    if (!holds)
        throw ContentError(fmt::format("{}: {}: {}", file, place.Object().Path(), problem));
}

const Bound<BasePointView> STATIONS[] = {
    {"_startLevel", [](const BasePointView& station) { return float(station.StartLevel()); }, From(1),
     "the balance's levels count from 1"},
};

const Bound<DeliveryPoint> ORDERS[] = {
    {"_minResAmount", [](const DeliveryPoint& point) { return float(point.MinResAmount()); }, From(1),
     "an order asks for something"},
    {"_maxResAmount", [](const DeliveryPoint& point) { return float(point.MaxResAmount()); }, From(1),
     "an order asks for something"},
};

const Bound<PoliceCarPoint> CAR_POINTS[] = {
    {"_pointTimer", [](const PoliceCarPoint& point) { return point.PointTimer(); }, Above(0), "the car's trip"},
};

const Bound<PoliceCarView> CARS[] = {
    {"_moveDuration", [](const PoliceCarView& car) { return car.MoveDuration(); }, Above(0), "the car's drive"},
};

const Bound<CashRegisterPoint> REGISTERS[] = {
    {"_maxSoft", [](const CashRegisterPoint& till) { return float(till.MaxSoft()); }, From(1),
     "the pieces that its pile shows"},
};

const Bound<CollectableItem> ITEMS[] = {
    {"_speed", [](const CollectableItem& item) { return item.Speed(); }, Above(0), "or an item never gets there"},
};

template <class Kind>
void ExpectWithin(const Kind& component, std::span<const Bound<Kind>> bounds, std::string_view file)
{
    for (const Bound<Kind>& bound : bounds)
    {
        if (const float value = bound.Value(component); !bound.Within.Holds(value))
            Expect(false, file, component, OutOfRange(bound.Field, bound.Within, value, bound.Why));
    }
}

template <class Kind, class Base>
void ExpectWithinIf(const Base& component, std::span<const Bound<Kind>> bounds, std::string_view file)
{
    if (const auto* kind = dynamic_cast<const Kind*>(&component))
        ExpectWithin<Kind>(*kind, bounds, file);
}

void CheckNumbers(const BasePointView& station, std::string_view file)
{
    ExpectWithin<BasePointView>(station, STATIONS, file);
    ExpectWithinIf<DeliveryPoint>(station, ORDERS, file);
    ExpectWithinIf<PoliceCarPoint>(station, CAR_POINTS, file);
    ExpectWithinIf<CashRegisterPoint>(station, REGISTERS, file);
    if (const auto* point = dynamic_cast<const DeliveryPoint*>(&station))
    {
        Expect(point->MinResAmount() <= point->MaxResAmount(), file, *point,
               "_minResAmount must not be above _maxResAmount");
        ExpectWithin<PoliceCarView>(point->Car(), CARS, file);
    }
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
    const bool hasOneCapsule = object.GetComponent<CapsuleCollider>() &&
                               object.GetComponentsInChildren<Collider>(Search::WithInactive).size() == 1;
    Expect(hasOneCapsule && object.Layer == GameLayers::AI_LAYER, file, unit,
           "an AIUnit needs exactly one collider: a capsule on layer 9");
}

} // namespace

void CheckTemplate(const SceneObject& built, std::string_view file)
{
    // In one walk over all that is built: the level is large, and every walk over it takes a tenth of a millisecond.
    bool hasWindow = false;
    for (const Component* component : built.GetComponentsInChildren<Component>(Search::WithInactive))
    {
        if (const auto* window = dynamic_cast<const UpgradePoliceWindow*>(component); window && !hasWindow)
        {
            hasWindow = true;
            CheckUpgradeWindow(*window, file);
        }
        if (const auto* row = dynamic_cast<const UpgradeItemUI*>(component))
            CheckUpgradeRow(*row, file);
        if (const auto* element = dynamic_cast<const BaseGamePlayElement*>(component))
            CheckHudElement(*element, file);
        if (const auto* station = dynamic_cast<const BasePointView*>(component))
            CheckNumbers(*station, file);
    }

    // Units and items come from their pools' templates, which have them on their roots.
    if (const auto* unit = built.GetComponent<AIUnit>())
        CheckUnit(*unit, file);
    if (const auto* item = built.GetComponent<CollectableItem>())
        ExpectWithin<CollectableItem>(*item, ITEMS, file);
}

} // namespace cellblock
