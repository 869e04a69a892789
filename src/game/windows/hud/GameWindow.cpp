/*
 * Fills the HUD with live values. Init fetches the two currency parameters and subscribes to the
 * level, item, SWAT and rank systems, and Close leaves those handlers attached. Open and Close add
 * and remove the currency listeners, so Init has to run first. A SWAT mission shows its button on
 * the car's arrival and hides it on removal or timeout.
 */
#include "game/windows/hud/GameWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/ICheats.h"
#include "game/core/LevelSystem.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/Format.h"
#include "game/windows/swat/SwatWindow.h"
#include "game/windows/tasks/TaskListItem.h"

namespace cellblock
{

void GameWindow::Init()
{
    _soft = _params->GetParam<GameSystem>(GameParamType::Soft);
    _hard = _params->GetParam<GameSystem>(GameParamType::Hard);
    _softButton->SetCallback({this, [this] { _cheats->AddSoft(); }});
    // The HUD goes away with the level: destroying one calls Close, which also drops the currency
    // listeners.
    _levels->OnDestroyLevel.Add(this, &GameWindow::Close);
    _items->OnUpdateUIItem.Add(this, &GameWindow::UpdateResources);
    InitSwatButton();
    _taskUISystem.emplace(*_task, GetContainer());
    InitRank();
    BaseWindow::Init();
}

void GameWindow::Open(WindowArgs list)
{
    _soft->UpdatedEvent.AddOnce(this, &GameWindow::OnUpdateSoft);
    _hard->UpdatedEvent.AddOnce(this, &GameWindow::OnUpdateHard);
    // Changes made while the HUD was closed were not heard, so both texts are brought up to date
    // before the base class opens the window.
    UpdateCurrency();
    UpdateResources();
    BaseWindow::Open(list);
}

void GameWindow::Close()
{
    _soft->UpdatedEvent.Remove(this, &GameWindow::OnUpdateSoft);
    _hard->UpdatedEvent.Remove(this, &GameWindow::OnUpdateHard);
    BaseWindow::Close();
}

void GameWindow::OnUpdateSoft()
{
    _softText->SetText(std::to_string(_soft->IntValue()));
}

void GameWindow::OnUpdateHard()
{
    _hardText->SetText(FormatNumber(_hard->Value()));
}

void GameWindow::UpdateCurrency()
{
    OnUpdateSoft();
    OnUpdateHard();
}

void GameWindow::UpdateResources()
{
    SetActive(_resourcesContainer, false);
}

void GameWindow::SetActiveSoftButton(bool active)
{
    _softButton->SetState(active);
}

void GameWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_softText", _softText);
    fields.Required("_hardText", _hardText);
    fields.Optional("_resourcesContainer", _resourcesContainer);
    fields.Required("_softButton", _softButton);
    fields.Required("_swatMissionButton", _swatMissionButton);
    fields.Required("_swatMissionTime", _swatMissionTime);
    fields.Required("_swatMissionMark", _swatMissionMark);
    fields.Required("_boostContainer", _boostContainer);
    fields.Required("_task", _task);
    fields.Required("_expProgress", _expProgress);
    fields.Required("_expProgressUnder", _expProgressUnder);
    fields.Required("_expText", _expText);
    fields.Required("_rankLevel", _rankLevel);
    fields.Required("_windowOverlay", _windowOverlay);
    fields.Required("_fakeRankBadge", _fakeRankBadge);
    fields.Required("_fakeRankText", _fakeRankText);
    fields.Required("_rankParticle", _rankParticle);
}

void GameWindow::InitSwatButton()
{
    _swatMissions->OnCarArrived.Add(this, &GameWindow::OnSwatCarArrived);
    _swatMissions->MissionRemove.Add(this, &GameWindow::HideSwatButton);
    _swatMissions->MissionTimeout.Add(this, &GameWindow::HideSwatButton);
    // The event's text goes straight to the label, with no handler of this class between.
    _swatMissions->MissionTimeUpdate.Add(_swatMissionTime, &Text::SetText);
    _swatMissionButton->SetCallback({this, &GameWindow::OnPressedSwatButton});
}

void GameWindow::OnSwatCarArrived()
{
    _swatMissionButton->SetState(true);
    _swatMissionMark->SetActive(true);
}

void GameWindow::HideSwatButton()
{
    // Only the button changes here. The mark needs no reset, as the next arrival switches it on
    // again with the button.
    _swatMissionButton->SetState(false);
}

void GameWindow::OnPressedSwatButton()
{
    // The mark stands for an arrival not yet looked at: a press clears it, while the button stays
    // until the mission is removed or times out.
    _windows->OpenWindow<SwatWindow>();
    _swatMissionMark->SetActive(false);
}

} // namespace cellblock
