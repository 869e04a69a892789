/*
 * Leads the player through the VIP: he is spawned, taken to a cell, turns angry there and is
 * calmed. The steps hand over through the game's own state, the units and their cells, and through
 * _currentUnit, which LookAtAggressive sets and AppeasePrisoner reads. Since a restart can lose
 * the VIP, WaitingAggressive checks that he is seated and otherwise has SeatAngryPrisoner put
 * someone in his place. Steps that find nobody to show return GO_ON rather than wait.
 */
#include "game/progression/tutorial/TutorialSteps.h"

#include "game/core/GameFlags.h"
#include "game/core/Lists.h"
#include "game/core/SceneData.h"
#include "game/progression/tutorial/TutorialGuide.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/stations/arrivals/PrisonerSpawnPoint.h"
#include "game/stations/arrivals/VIPPrisonerSpawnPoint.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/CellType1.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/units/prisoners/AggressiveView.h"

#include <algorithm>

namespace cellblock
{

namespace
{

/// Over the place where he is to stand, as at the holding cell.
constexpr Vec3 ENTRY_ARROW_OFFSET{0, 0.35f, 0};

// The last condition leaves out a VIP who has been angry before, so he does not count for
// WaitingAggressive.
bool IsVipInCell(const AIUnit* unit)
{
    return unit->IsWasVip() && unit->IsHasCurrentCell() && !unit->IsWasAngry();
}

} // namespace

// Takes the inmate of the first single cell, or spawns one if it is empty, and makes him angry.
// With no such cell it does nothing.
void TutorialSteps::SeatAngryPrisoner()
{
    auto* cell = _points->GetFirstPointByType<BasePrisonCell>(PointType::CellType1);
    if (!cell)
        return;

    // If the cell is taken, whoever sits there will do.
    const UnitFactory::Units& units = _units->GetAllUnit();
    // Compares the current cell of each unit with this one, so units without a cell do not match.
    const auto inmate = std::ranges::find(units, cell, &AIUnit::CurrentCell);
    AIUnit* unit = inmate == units.end() ? nullptr : *inmate;
    if (!unit)
    {
        // Spawning may yield no unit, hence the checks here and below.
        unit = _units->SpawnCellTutorialPrisoner(cell->Object(), *cell);
        if (unit)
            unit->TutorialMoveToCell(*cell);
    }

    _sceneData->AggressiveView1()->Init();
    // One who is already angry is left as he is, so the outburst does not start over.
    if (unit && unit->EmojiState() != EmotionState::Angry)
        _sceneData->AggressiveView1()->SetAggressiveInCell(*unit);
}

TutorialNextStep TutorialSteps::SpawnVipPrisonerDelay(Row)
{
    _scene->Restore(GameFlag::TutorialSaveStep5);
    // The VIP appears after a second, while the step is already waiting for the player to take
    // him.
    _guide->Later(PAUSE, {this, &TutorialSteps::ShowVipPrisoner});
    _flags->Set(GameFlag::TutorialSaveStep5);
    _guide->ClearArrows();
    _guide->HideFinger();
    _guide->ClearFades();
    return EndsOn(GameEvents::TookVipPrisoner);
}

TutorialNextStep TutorialSteps::MoveVipToCell(Row)
{
    _guide->ClearArrows();
    _guide->CloseHint();
    // VipsCell falls back on this very station, so once it is known to exist, the results below
    // can be used without a check.
    if (!_scene->StationAt<BasePrisonCell>(TutorialTarget::MoveToSingleCell))
        return GO_ON;

    VipsCell()->LaunchCameraLook();
    PointAtVipsCell();
    return EndsOn(GameEvents::VipInCell);
}

// Looks for a cell by the skin and position of the VIP being led. No VIP, or no cell for him, both
// lead to the first single cell.
BasePrisonCell* TutorialSteps::VipsCell() const
{
    const AIUnit* vip = _units->GetLedVip();
    BasePrisonCell* cell = vip ? BasePrisonCell::FindFor(*_points, vip->Skin, vip->Object().Position()) : nullptr;
    return cell ? cell : _scene->StationAt<BasePrisonCell>(TutorialTarget::MoveToSingleCell);
}

// While he is led a guard may fill the cell or free another, so the arrows follow the cell that takes him.
void TutorialSteps::PointAtVipsCell()
{
    const SceneObject& entry = VipsCell()->EntryZone().Object();
    // The arrows are set only when the cell has changed, so they are not laid anew every second.
    if (_guide->OverTarget().Target() != &entry)
        _guide->LeadTo(entry, ENTRY_ARROW_OFFSET);
    // Books itself again, so the choice of cell is looked at once per PAUSE.
    _guide->Later(PAUSE, {this, &TutorialSteps::PointAtVipsCell});
}

TutorialNextStep TutorialSteps::WaitingAggressive(Row)
{
    _scene->Restore(GameFlag::TutorialSaveStep6);
    _flags->Set(GameFlag::TutorialSaveStep6);
    if (PrisonerSpawnPoint* spawner = _sceneData->SpawnPoint())
        spawner->ChangeProgressValue();
    _guide->ClearArrows();
    _guide->CloseHint();
    for (AIUnit* unit : _units->GetAllUnit())
    {
        if (unit->Skin == UnitSkinType::Prisoner2)
            unit->OnCollider();
    }

    _flags->Set(GameFlag::TutorialSaveStep16);
    // If no VIP sits calm in a cell, there is nobody to play the scene with. A substitute is made
    // angry at once, and the tutorial goes on without waiting for ContinueTutorial.
    if (std::ranges::none_of(_units->GetAllPrisonersCellType1(), IsVipInCell))
    {
        SeatAngryPrisoner();
        return GO_ON;
    }

    _sceneData->AggressiveView1()->Init();
    _sceneData->AggressiveView1()->PlayTutorialAggressive();
    return EndsOn(GameEvents::ContinueTutorial);
}

// Picks the first angry prisoner and keeps him for AppeasePrisoner, even when this step itself is
// passed over.
TutorialNextStep TutorialSteps::LookAtAggressive(Row)
{
    _guide->ClearArrows();
    _currentUnit = FirstValue(_units->GetAngryPrisoners());

    // Gives null both for a unit without a cell and for one in another kind of cell; neither can
    // be looked at.
    auto* cell = _currentUnit ? dynamic_cast<CellType1*>(_currentUnit->CurrentCell()) : nullptr;
    if (!cell)
        return GO_ON;

    cell->LaunchCameraLook();
    return EndsOn(GameEvents::ShowedAggressive);
}

TutorialNextStep TutorialSteps::AppeasePrisoner(Row)
{
    _guide->ClearArrows();
    // Relies on LookAtAggressive having run just before; with nobody angry then, there is nobody
    // to calm.
    if (!_currentUnit)
        return GO_ON;

    // A player who stood at the cell has calmed him while the camera was still looking.
    _flags->Set(GameFlag::TutorialSaveStep7);
    if (_currentUnit->EmojiState() != EmotionState::Angry)
        return GO_ON;

    _guide->LeadTo(_currentUnit->Object(), _currentUnit->TutorialOffset());
    return EndsOn(GameEvents::AppeasedPrisoner);
}

void TutorialSteps::ShowVipPrisoner()
{
    // A restart can lose the free one on his way to the cell, and the tutorial must not depend on an advertisement.
    _flags->RemoveFlag(GameFlag::FreeVIPPrisoner);
    // Runs a second after SpawnVipPrisonerDelay; if the spot is not in the scene, nobody is
    // spawned.
    if (auto* spot = _scene->StationAt<VIPPrisonerSpawnPoint>(TutorialTarget::VipSpawnPoint))
        spot->SpawnForTutorial();
}

} // namespace cellblock
