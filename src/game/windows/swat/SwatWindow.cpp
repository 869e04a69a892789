/*
 * Follows the mission system's events and shows the mission they announce. A new mission fills the
 * title, reward and item rows and locks the collect button; completion unlocks it, and collecting
 * pays the reward and closes the window. Removal empties the rows, and a timeout closes the
 * window.
 */
#include "game/windows/swat/SwatWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/windows/swat/SwatProgressItem.h"

#include <fmt/format.h>

namespace cellblock
{

void SwatWindow::Init()
{
    _missions->MissionCreated.Add(this, &SwatWindow::OnMissionCreated);
    _missions->MissionCompleted.Add(this, &SwatWindow::OnMissionCompleted);
    _missions->MissionRemove.Add(this, &SwatWindow::OnMissionRemoved);
    _missions->MissionTimeout.Add(this, &SwatWindow::CloseIfShown);
    // The time text goes straight from the event to the label, without passing through this class.
    _missions->MissionTimeUpdate.Add(_time, &Text::SetText);
    _collectButton->SetCallback({this, &SwatWindow::GetReward}).SetInteractable(false);
    BaseWindow::Init();
}

void SwatWindow::Open(WindowArgs list)
{
    // RedrawReward dereferences the mission, so the window can't open before the first one. The
    // pointer is kept after removal, so later opens pass.
    if (!_currentMission)
        return;

    for (SwatProgressItem* item : _items)
        item->Redraw();
    RedrawReward();
    BaseWindow::Open(list);
}

void SwatWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_title", _title);
    fields.Required("_time", _time);
    fields.Required("_reward", _reward);
    fields.Required("_collectButton", _collectButton);
    fields.Required("_items", _items);
}

void SwatWindow::OnMissionCreated(SWATMissionData& mission)
{
    _currentMission = mission.shared_from_this();
    _title->SetText(mission.Name);
    RedrawReward();
    _collectButton->SetInteractable(false);
    for (std::size_t i = 0; i < _items.size(); ++i)
    {
        // Rows are matched to resources by index: with 3 rows and 2 resources the third row is
        // switched off. Resources beyond the last row are not shown.
        SetActive(_items[i], i < mission.Resources.size());
        if (i < mission.Resources.size())
            _items[i]->SetData(mission.Resources[i]);
    }
}

void SwatWindow::OnMissionCompleted()
{
    _collectButton->SetInteractable(true);
}

void SwatWindow::OnMissionRemoved()
{
    for (SwatProgressItem* item : _items)
        item->Clear();
}

void SwatWindow::CloseIfShown()
{
    // Timeout and collecting both come here, perhaps with the window already closed.
    if (!IsClosed())
        Close();
}

void SwatWindow::RedrawReward()
{
    _reward->SetText(fmt::format("<sprite name=Soft>{0}", _currentMission->RewardAmount));
}

void SwatWindow::GetReward()
{
    _missions->GetReward();
    CloseIfShown();
}

} // namespace cellblock
