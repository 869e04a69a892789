/*
 * Shows three game parameters and starts the level. Init looks the parameters up once, Open
 * subscribes Redraw to them and Close unsubscribes it, so the texts follow changes only between
 * those two calls.
 */
#include "game/windows/MainWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/PrettyPrint.h"
#include "game/ui_framework/BaseButton.h"
#include "game/windows/Format.h"

namespace cellblock
{

void MainWindow::Init()
{
    _soft = _params->GetParam<GameSystem>(GameParamType::Soft);
    _hard = _params->GetParam<GameSystem>(GameParamType::Hard);
    _level = _params->GetParam<GameSystem>(GameParamType::Level);
    _playButton->SetCallback({this, &MainWindow::OnPressedPlay});
    BaseWindow::Init();
}

void MainWindow::Open(WindowArgs list)
{
    for (GameParam* param : {_soft, _hard, _level})
        param->UpdatedEvent.AddOnce(this, &MainWindow::Redraw);
    // The parameters may have changed while nobody listened, so the texts are drawn once without
    // waiting for an event.
    Redraw();
    BaseWindow::Open(list);
}

void MainWindow::Close()
{
    for (GameParam* param : {_soft, _hard, _level})
        param->UpdatedEvent.Remove(this, &MainWindow::Redraw);
    BaseWindow::Close();
}

void MainWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_softText", _softText);
    fields.Required("_hardText", _hardText);
    fields.Required("_levelText", _levelText);
    fields.Required("_playButton", _playButton);
}

void MainWindow::Redraw()
{
    _softText->SetText(_print->ToFormattedString(_soft->Value()));
    _hardText->SetText(FormatNumber(_hard->Value()));
    // Parameter values are floats; FormatNumber drops the trailing zeros, so 3.0 gives LEVEL 3.
    _levelText->SetText(fmt::format("LEVEL {0}", FormatNumber(_level->Value())));
}

void MainWindow::OnPressedPlay()
{
    // Closing first removes the Redraw handlers before the level starts.
    Close();
    _levels->PlayLevel();
}

} // namespace cellblock
