/*
 * Makes the window classes and their parts known to the ComponentTypes registry. The classes are
 * named as template arguments, so their full headers are included here, while a caller needs just
 * the function's declaration and the registry. The lists go roughly by feature: the HUD, tasks,
 * upgrades, skills with SWAT and rewards, then the general windows.
 */
#include "game/windows/WindowsComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/windows/GameSettingsWindow.h"
#include "game/windows/LoadingWindow.h"
#include "game/windows/MainWindow.h"
#include "game/windows/NoConnectionWindow.h"
#include "game/windows/PrivacyPolicyWindow.h"
#include "game/windows/RewardWindow.h"
#include "game/windows/TutorialWindow.h"
#include "game/windows/VictoryWindow.h"
#include "game/windows/hud/GameWindow.h"
#include "game/windows/hud/MainWindowButton.h"
#include "game/windows/hud/ResourceItem.h"
#include "game/windows/offers/MainWindowOffer.h"
#include "game/windows/skills/SkillsWindow.h"
#include "game/windows/skills/SkillsWindowItem.h"
#include "game/windows/swat/SwatProgressItem.h"
#include "game/windows/swat/SwatWindow.h"
#include "game/windows/tasks/TaskHudButton.h"
#include "game/windows/tasks/TaskListItem.h"
#include "game/windows/tasks/TaskListWindow.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"
#include "game/windows/upgrades/UpgradeWindowTabContent.h"

namespace cellblock
{

void RegisterWindowsComponents(ComponentTypes& types)
{
    // A new window or item needs its header above and its type in one of these lists.
    types.Add<GameWindow, MainWindowButton, ResourceItem, MainWindowOffer>();
    types.Add<TaskListItem, TaskHudButton, TaskListWindow>();
    types.Add<UpgradePoliceWindow, UpgradeWindowTabContent, UpgradeItemUI>();
    types.Add<SkillsWindow, SkillsWindowItem, SwatWindow, SwatProgressItem, RewardWindow>();
    types.Add<LoadingWindow, TutorialWindow, MainWindow, VictoryWindow>();
    types.Add<GameSettingsWindow, NoConnectionWindow, PrivacyPolicyWindow>();
}

} // namespace cellblock
