/*
 * Turns the tutorial's named scene parts into real objects of the level and switches them. Most
 * parts are found by marker below the scene data's object, and the court through the points
 * factory. Enable handles one part, Apply a whole state with its flags, and Restore applies a
 * checkpoint's state only if its flag is saved.
 */
#include "game/progression/tutorial/TutorialScene.h"

#include "engine/base/Log.h"
#include "game/core/GameFlags.h"
#include "game/core/SceneData.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/base/PointsFactory.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

void EnableArea(NewAreaPoint* area, bool isShown)
{
    // A bought area is left as it is, so rebuilding a checkpoint never locks again what the player
    // has paid for.
    if (!area || area->IsBought())
        return;

    if (isShown)
        area->ShowPrice();
    else
        area->ShowLockedObject();
}

} // namespace

CustomTutorialTarget* TutorialScene::Find(TutorialTarget target) const
{
    return CustomTutorialTarget::Find(_sceneData->Object(), target);
}

CustomTutorialTarget* TutorialScene::FindActive(TutorialTarget target) const
{
    // Several markers can share a kind, so the search goes past the inactive ones to the first
    // that is in use.
    for (CustomTutorialTarget* marker : CustomTutorialTarget::FindAll(_sceneData->Object(), target))
    {
        if (marker->IsActiveAndEnabled())
            return marker;
    }
    return nullptr;
}

CustomTutorialTarget* TutorialScene::Expect(TutorialTarget target) const
{
    CustomTutorialTarget* marker = Find(target);
    if (!marker)
        GetLog().Error(fmt::format("The level has no tutorial marker {}", EnumName(target)));
    // The error is only logged: null still reaches the caller.
    return marker;
}

void TutorialScene::Enable(SceneSwitch part, bool isShown)
{
    switch (part)
    {
    case SceneSwitch::FirstCell:
        return SetActive(Expect(TutorialTarget::MoveToSingleCell), isShown);
    case SceneSwitch::SecondSingleCell:
        return SetActive(Expect(TutorialTarget::TutorialSecondCells), isShown);
    case SceneSwitch::ThirdSingleCell:
        return SetActive(Expect(TutorialTarget::TutorialThirdCells), isShown);
    case SceneSwitch::CashRegister:
        return SetActive(Expect(TutorialTarget::CashRegister), isShown);
    case SceneSwitch::PlayerUpgrade:
        return SetActive(Expect(TutorialTarget::UpgradePlayerPoint), isShown);
    case SceneSwitch::RoomUpgrade:
        return SetActive(Expect(TutorialTarget::UpgradePrisonPoint), isShown);
    case SceneSwitch::Room2Upgrade:
        return SetActive(Expect(TutorialTarget::Room2UpgradePoint), isShown);
    case SceneSwitch::BlockBuyPoint:
        // Here every marker of the kind is switched, and finding none is not logged, unlike with
        // the parts above that go through Expect.
        return EnableAll(TutorialTarget::BlockBuyPoint, isShown);
    case SceneSwitch::Room3Objects:
        return EnableAll(TutorialTarget::Room3Objects, isShown);
    case SceneSwitch::BlockPlayer:
        return EnableAll(TutorialTarget::BlockCollision, isShown);
    case SceneSwitch::SecondRoom:
        return EnableArea(StationAt<NewAreaPoint>(TutorialTarget::SecondRoom), isShown);
    case SceneSwitch::ExpandRoom1:
        return EnableArea(StationAt<NewAreaPoint>(TutorialTarget::ExpandRoom1), isShown);
    case SceneSwitch::ThirdRoom:
        // The third room is looked up by its area type and not by a marker.
        return EnableArea(FindCourt(), isShown);
    }
}

void TutorialScene::Apply(const SceneState& state)
{
    // Shown goes before Hidden, and flags are set before others are removed. SceneStateAt relies
    // on this: in its sums the hiding and the removing win.
    for (const SceneSwitch part : state.Shown)
        Enable(part, true);
    for (const SceneSwitch part : state.Hidden)
        Enable(part, false);
    for (const GameFlag flag : state.FlagsSet)
        _flags->Set(flag);
    for (const GameFlag flag : state.FlagsRemoved)
        _flags->RemoveFlag(flag);
}

bool TutorialScene::Restore(GameFlag checkpoint)
{
    // Read before Apply, because a state can remove its own checkpoint's flag, as that of
    // TutorialSaveStep7 does. Asked afterwards, the answer would be false although the scene was
    // rebuilt.
    const bool wasReached = _flags->Has(checkpoint);
    if (wasReached)
        Apply(SceneStateAt(checkpoint));
    return wasReached;
}

void TutorialScene::EnableAll(TutorialTarget target, bool isShown) const
{
    for (const CustomTutorialTarget* marker : CustomTutorialTarget::FindAll(_sceneData->Object(), target))
        SetActive(marker, isShown);
}

NewAreaPoint* TutorialScene::FindCourt() const
{
    return _points->FindPoint<NewAreaPoint>(PointType::NewArea, [](const NewAreaPoint& area) {
        return area.GetAreaPointType() == AreaPointType::JudicialRoom;
    });
}

} // namespace cellblock
