/*
 * Holds the components of a built template to limits and set-up rules, and throws a ContentError
 * at the first one broken. CheckTemplate drives it: one walk hands each component to the checks
 * for its kind, then the root's unit and item are tested. Numeric limits stand in constant tables
 * whose rows join a field's name, a way to read it, its range and a reason; the ExpectWithin
 * family runs a table over a component. Rules that are no plain range, such as the order of
 * upgrade rows, call Expect directly. Nothing is kept between calls, so the outcome rests on the
 * template alone.
 */
#include "game/composition/check/TemplateRules.h"

#include "engine/data/ContentError.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/composition/check/Ranges.h"
#include "game/core/GameLayers.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/garage/PoliceCarView.h"
#include "game/stations/items/CollectableItem.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/ui_framework/AdBaseButton.h"
#include "game/ui_framework/BaseGamePlayElement.h"
#include "game/ui_framework/CustomTutorialTarget.h"
#include "game/ui_framework/PositionGuiAnim.h"
#include "game/ui_framework/ScaleGuiAnim.h"
#include "game/ui_framework/VisualView.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <typeinfo>

namespace cellblock
{

namespace
{

// Throws when the condition fails, with a message built as file, object path, problem. The throw
// leaves the whole check, so one run reports one problem. Arguments are evaluated even when the
// condition holds, so a costly problem text should be built only after the test has failed, as
// ExpectWithin does.
void Expect(bool holds, std::string_view file, const Component& place, std::string_view problem)
{
    if (!holds)
        throw ContentError(fmt::format("{}: {}: {}", file, place.Object().Path(), problem));
}

// Whole numbers are turned into float here and in the tables below, because one kind of range
// serves both counts and measures.
const Bound<BasePointView> STATIONS[] = {
    {"_startLevel", [](const BasePointView& station) { return float(station.StartLevel()); }, From(1),
     "the balance's levels count from 1"},
};

// Each limit is tested on its own, so these rows would accept a least amount of 5 with a most of
// 2; CheckNumbers compares the two afterwards.
const Bound<DeliveryPoint> ORDERS[] = {
    {"_minResAmount", [](const DeliveryPoint& point) { return float(point.MinResAmount()); }, From(1),
     "an order asks for something"},
    {"_maxResAmount", [](const DeliveryPoint& point) { return float(point.MaxResAmount()); }, From(1),
     "an order asks for something"},
};

const Bound<PoliceCarPoint> CAR_POINTS[] = {
    {"_pointTimer", [](const PoliceCarPoint& point) { return point.PointTimer(); }, Above(0), "the car's trip"},
};

// Applied to the car that a delivery point hands out, not to cars met in the walk.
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

/// A way between solids that the level leaves open is this wide at the least, as the rules of solids hold it.
constexpr float MIN_WAY_WIDTH = 0.4f;

/// An item is handed on only once its jump has landed, and every pile, order and pair of hands waits for it.
constexpr float MAX_JUMP_TIME = 1;

/// A window takes no tap while it shows or hides itself.
constexpr float MAX_WINDOW_ANIMATION = 1;

// Serves both an item's own config and the configs of looks that override it, so a new row here
// binds both. A JumpTime of 1.2 is refused, as MAX_JUMP_TIME is 1.
const Bound<ItemConfig> ITEM_JUMPS[] = {
    {"JumpTime", FieldOf<&ItemConfig::JumpTime>, From(0, MAX_JUMP_TIME), "each item waits for its jump to land"},
    {"DropRange", FieldOf<&ItemConfig::DropRange>, From(0), "a distance"},
};

// Written against the base class, so that the scale and the position animations share these rows.
const Bound<BaseUIAnimation> WINDOW_ANIMATIONS[] = {
    {"DurationShow", FieldOf<&BaseUIAnimation::DurationShow>, From(0, MAX_WINDOW_ANIMATION),
     "the window takes no tap meanwhile"},
    {"DurationHide", FieldOf<&BaseUIAnimation::DurationHide>, From(0, MAX_WINDOW_ANIMATION),
     "the window takes no tap meanwhile"},
};

// A wall and a grid lay their items out in rows and columns; the storage's fields are named as they are written,
// each of them swapped with the other.
const Bound<PointStorageView> STORAGES[] = {
    {"_inputStorageRows", [](const PointStorageView& storage) { return float(storage.Columns); }, From(1),
     "or all its items lie in one place"},
    {"_inputStorageColumns", [](const PointStorageView& storage) { return float(storage.Rows); }, From(1),
     "or all its items lie in one place"},
};

const Bound<NavMeshAgent> AGENTS[] = {
    {"speed", FieldOf<&NavMeshAgent::Speed>, Above(0), "or he never arrives"},
    {"angularSpeed", FieldOf<&NavMeshAgent::AngularSpeed>, From(0), "degrees a second"},
    {"radius", FieldOf<&NavMeshAgent::Radius>, FromBelow(0, MIN_WAY_WIDTH / 2), "the narrowest way is 0.4 wide"},
    {"stoppingDistance", FieldOf<&NavMeshAgent::StoppingDistance>, From(0, NavMeshAgent::EXACT),
     "the units count as arrived only this near, and set more themselves where they follow"},
};

const Bound<FloatingJoystick> JOYSTICKS[] = {
    {"deadZone", [](const FloatingJoystick& stick) { return stick.DeadZone(); }, FromBelow(0, 1),
     "a part of the ring's radius, which the pull never passes"},
};

const Bound<FollowCamera> FOLLOW_CAMERAS[] = {
    {"fieldOfView", FieldOf<&FollowCamera::FieldOfView>, From(MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW), "in degrees"},
    {"damping", FieldOf<&FollowCamera::Damping>, From(0), "below 0 the camera runs away"},
};

const Bound<Camera> CAMERAS[] = {
    {"fieldOfView", FieldOf<&Camera::FieldOfView>, From(MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW), "in degrees"},
};

/// The numbers of a row of a component, which the component's object names.
template <class Row>
void ExpectWithin(const Row& row, std::span<const Bound<Row>> bounds, const Component& place, std::string_view file,
                  std::string_view of = {})
{
    // Rows are tried in table order, so the earliest broken limit is the one reported. The row and
    // the place are separate parameters because a config is plain data inside a component and has
    // no object path of its own.
    for (const Bound<Row>& bound : bounds)
    {
        // The range is tested before Expect is called, so the text is formatted only for a value
        // that fails. The prefix goes straight before the field's name: "_itemConfig." and
        // "JumpTime" give "_itemConfig.JumpTime".
        if (const float value = bound.Value(row); !bound.Within.Holds(value))
            Expect(false, file, place,
                   OutOfRange(fmt::format("{}{}", of, bound.Field), bound.Within, value, bound.Why));
    }
}

// For a component that is itself the place to name. Callers spell out Kind, since it cannot be
// deduced from a plain array passed as a span.
template <class Kind>
void ExpectWithin(const Kind& component, std::span<const Bound<Kind>> bounds, std::string_view file)
{
    ExpectWithin<Kind>(component, bounds, component, file);
}

// Does nothing if the component is not of the kind. Classes derived from Kind match too, unlike in
// ExpectWithinIfExactly.
template <class Kind, class Base>
void ExpectWithinIf(const Base& component, std::span<const Bound<Kind>> bounds, std::string_view file)
{
    if (const auto* kind = dynamic_cast<const Kind*>(&component))
        ExpectWithin<Kind>(*kind, bounds, file);
}

// The limits add up: a station is held to the common table and also to that of each more special
// kind it belongs to.
void CheckNumbers(const BasePointView& station, std::string_view file)
{
    ExpectWithin<BasePointView>(station, STATIONS, file);
    ExpectWithinIf<DeliveryPoint>(station, ORDERS, file);
    ExpectWithinIf<PoliceCarPoint>(station, CAR_POINTS, file);
    ExpectWithinIf<CashRegisterPoint>(station, REGISTERS, file);
    if (const auto* point = dynamic_cast<const DeliveryPoint*>(&station))
    {
        // Equal amounts pass, which makes an order of fixed size; 3 and 2 would throw.
        Expect(point->MinResAmount() <= point->MaxResAmount(), file, *point,
               "_minResAmount must not be above _maxResAmount");
        ExpectWithin<PoliceCarView>(point->Car(), CARS, file);
    }
}

// The item's own jump, and those of the looks that bring their own.
void CheckItem(const CollectableItem& item, std::string_view file)
{
    ExpectWithin<CollectableItem>(item, ITEMS, file);
    ExpectWithin<ItemConfig>(item.OwnItemConfig(), ITEM_JUMPS, item, file, "_itemConfig.");
    for (const VisualConfig& look : item.Looks().Configs())
    {
        // A look that does not override the item's config is passed over, whatever numbers its own
        // config holds. The formatted prefix is a temporary that lives until the call returns,
        // which is long enough for the string_view taken of it.
        if (look.OverrideItemConfig)
            ExpectWithin<ItemConfig>(look.ItemConfig, ITEM_JUMPS, item, file,
                                     fmt::format("the look of {}: ItemConfig.", EnumName(look.ParamType)));
    }
}

/// Whether a component is exactly of a kind. Every kind's type is one object in the one program, and telling them
/// apart by their addresses spares a comparison of their names for every component of the level.
template <class Kind>
bool IsExactly(const std::type_info& type)
{
    return &type == &typeid(Kind);
}

/// Its rows, where the component is exactly of the kind, which is final.
template <class Kind, class Exactly = Kind>
void ExpectWithinIfExactly(const Component& component, const std::type_info& type, std::span<const Bound<Kind>> bounds,
                           std::string_view file)
{
    // The cast needs no check at run time because the type has just been matched. A class derived
    // from Exactly would not match and would go untested, so the kinds used here have to stay
    // final.
    if (IsExactly<Exactly>(type))
        ExpectWithin<Kind>(static_cast<const Exactly&>(component), bounds, file);
}

// The engine's components and the windows' animations, as the templates set them.
void CheckEngineNumbers(const Component& component, std::string_view file)
{
    // Taken through a reference to a polymorphic class, this is the component's actual type; it is
    // looked up once and compared with each kind below.
    const std::type_info& type = typeid(component);
    ExpectWithinIfExactly<NavMeshAgent>(component, type, AGENTS, file);
    if (IsExactly<PointStorageView>(type))
    {
        const auto& storage = static_cast<const PointStorageView&>(component);
        // For other storage types the rows and columns are not tested, so even 0 passes there.
        if (storage.StorageType == ItemStorageType::Wall || storage.StorageType == ItemStorageType::Center)
            ExpectWithin<PointStorageView>(storage, STORAGES, file);
    }
    ExpectWithinIfExactly<BaseUIAnimation, ScaleGuiAnim>(component, type, WINDOW_ANIMATIONS, file);
    ExpectWithinIfExactly<BaseUIAnimation, PositionGuiAnim>(component, type, WINDOW_ANIMATIONS, file);
    ExpectWithinIfExactly<FollowCamera>(component, type, FOLLOW_CAMERAS, file);
    ExpectWithinIfExactly<Camera>(component, type, CAMERAS, file);
    ExpectWithinIfExactly<FloatingJoystick>(component, type, JOYSTICKS, file);
}

bool StartsWith(const std::vector<UpgradeItemUI*>& rows, std::initializer_list<GameParamType> types)
{
    // The expected types are all matched exactly when the comparison runs to their end. With
    // SecurityCount and CashierRoom1 expected, a list holding only SecurityCount stops at the
    // second and fails, while further rows after both do no harm. ParamType is called through the
    // pointers, so the rows compared must not be null.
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
    // A further room 4 parameter has to be added here, or its row is not held to the placement
    // rule.
    constexpr GameParamType OF_ROOM_4[] = {CashierRoom4, PoliceRoom4Count, PoliceRoom4Speed, Room4Income};
    if (std::ranges::count(OF_ROOM_4, row.ParamType()) > 0)
        Expect(row.AdButton().GetAdPlacement() == AdPlacement::UpgradeWindow, file, row,
               "room 4 has no placements of its own, so its rows use UpgradeWindow");
}

void CheckHudElement(const BaseGamePlayElement& element, std::string_view file)
{
    const auto* marker = element.Object().GetComponentInParent<CustomTutorialTarget>();
    // The marker may be missing, so it is tested before its target is read. Elements of other
    // types pass with or without one.
    if (element.Type() == GamePlayElement::SkillsButton)
        Expect(marker && marker->Target() == TutorialTarget::BlockBuyPoint, file, element,
               "the skills button needs a BlockBuyPoint marker, or it takes the money for the first cell");
}

void CheckUnit(const AIUnit& unit, std::string_view file)
{
    const SceneObject& object = unit.Object();
    // The figure must sit on the unit's own object, and inactive colliders count as well, so a
    // switched-off spare one further down still breaks the rule.
    const bool hasOneFigure = object.GetComponent<FigureCollider>() &&
                              object.GetComponentsInChildren<Collider>(Search::WithInactive).size() == 1;
    Expect(hasOneFigure && object.Layer == GameLayers::AI_LAYER, file, unit,
           "an AIUnit needs exactly one collider: its figure on layer 9");
}

} // namespace

void CheckTemplate(const SceneObject& built, std::string_view file)
{
    // In one walk over all that is built: the level is large, and every walk over it takes a tenth of a millisecond.
    bool hasWindow = false;
    for (const Component* component : built.GetComponentsInChildren<Component>(Search::WithInactive))
    {
        // Only the first upgrade window met in the walk is tested. These tests are not
        // alternatives: a component goes through every one that fits it, and through
        // CheckEngineNumbers in any case.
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
        CheckEngineNumbers(*component, file);
    }

    // Units and items come from their pools' templates, which have them on their roots.
    if (const auto* unit = built.GetComponent<AIUnit>())
        CheckUnit(*unit, file);
    // Comes after the walk, so a broken limit on any component inside the item is reported before
    // the item's own.
    if (const auto* item = built.GetComponent<CollectableItem>())
        CheckItem(*item, file);
}

} // namespace cellblock
