#include "game/windows/VictoryWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/GameSystem.h"
#include "game/core/LevelSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/WindowsSystem.h"

#include <fmt/format.h>

namespace cellblock
{

void VictoryWindow::Init()
{
    _playButton->SetCallback({this, &VictoryWindow::OnPressedPlay});
    BaseWindow::Init();
}

void VictoryWindow::Open(WindowArgs list)
{
    const int* reward = FirstArg<int>(list);
    _soft = reward ? *reward : 0;
    _rewardText->SetText(fmt::format("+{0}", _soft));
    _playButton->SetInteractableButton(true);
    BaseWindow::Open(list);
}

void VictoryWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_rewardText", _rewardText);
    fields.Required("_playButton", _playButton);
}

void VictoryWindow::OnPressedPlay()
{
    _playButton->SetInteractableButton(false); // A tap while the window closes would pay again.
    _game->AddCurrency(GameParamType::Soft, static_cast<float>(_soft));
    _game->IncLevel();
    _windows->CloseWindow(this); // Left on the stack, it would be opened again as the HUD closes with the level.
    _levels->LoadNextLevel();
}

} // namespace cellblock
