/*
 * Connects the settings buttons to the stored settings and to the outside links. A switch button
 * only flips its setting; the words on the switches are redrawn by handlers on the settings'
 * events, so a change made elsewhere that raises those events shows up here too. Describe must
 * fill the widget pointers before Init or any drawing uses them, since none is tested for null.
 */
#include "game/windows/GameSettingsWindow.h"

#include "engine/device/ILinkOpener.h"
#include "engine/device/IPreferences.h"
#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/PrettyPrint.h"
#include "game/core/ProjectSettings.h"
#include "game/ui_framework/BaseButton.h"

namespace cellblock
{

void GameSettingsWindow::Init()
{
    // Each callback reads the setting when pressed and stores the opposite, so it keeps no state
    // of its own that could drift.
    _musicButton->SetCallback({this, [this] { _settings->SetMuteMusic(!_settings->MuteMusic()); }});
    _soundButton->SetCallback({this, [this] { _settings->SetMuteSound(!_settings->MuteSound()); }});
    _notificationsButton->SetCallback(
        {this, [this] { _settings->SetDisablePushNotification(!_settings->DisablePushNotifications()); }});
    _settings->SoundChangedEvent.Add(this, &GameSettingsWindow::RedrawSwitches);
    _settings->NotificationsEvent.Add(this, &GameSettingsWindow::RedrawSwitches);
    _termsButton->SetCallback({this, [this] { _links->Open(_projectSettings->TermsLink); }});
    _privacyButton->SetCallback({this, [this] { _links->Open(_projectSettings->PrivacyLink); }});
    _rateUsButton->SetCallback({this, &GameSettingsWindow::OnPressedRate});
    BaseWindow::Init();
}

void GameSettingsWindow::Open(WindowArgs list)
{
    // The switches are brought up to date before the base class opens the window.
    RedrawSwitches();
    BaseWindow::Open(list);
}

void GameSettingsWindow::UpdateLocalization()
{
    _title->SetText(_print->ToLocalized("TASK_LIST"));
    _musicText->SetText(_print->ToLocalized("MUSIC"));
    _soundText->SetText(_print->ToLocalized("SOUND"));
    _notificationsText->SetText(_print->ToLocalized("NOTIFICATIONS"));
    _rateGameText->SetText(_print->ToLocalized("RATE_GAMES"));
    _purchasesText->SetText(_print->ToLocalized("PURCHASES"));
    // The words ON and OFF are localized as well, so a language change has to redraw them.
    RedrawSwitches();
}

void GameSettingsWindow::RedrawSwitches()
{
    // The settings store the negative, mute or disabled, while the switch shows the positive,
    // hence the negations below: MuteMusic true reads OFF.
    const auto word = [this](bool isOn) { return _print->ToLocalized(isOn ? "ON" : "OFF"); };
    _musicButton->SetText(word(!_settings->MuteMusic()));
    _soundButton->SetText(word(!_settings->MuteSound()));
    _notificationsButton->SetText(word(!_settings->DisablePushNotifications()));
}

void GameSettingsWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_title", _title);
    fields.Required("_musicText", _musicText);
    fields.Required("_soundText", _soundText);
    fields.Required("_notificationsText", _notificationsText);
    fields.Required("_rateGameText", _rateGameText);
    fields.Required("_purchasesText", _purchasesText);
    fields.Required("_musicButton", _musicButton);
    fields.Required("_soundButton", _soundButton);
    fields.Required("_termsButton", _termsButton);
    fields.Required("_privacyButton", _privacyButton);
    fields.Required("_notificationsButton", _notificationsButton);
    fields.Required("_rateUsButton", _rateUsButton);
}

void GameSettingsWindow::OnPressedRate()
{
    _links->Open(_projectSettings->GooglePlayLink);
    // Written as soon as the link has been requested; no result from the store is awaited.
    _preferences->SetString("IsAppRated", "");
}

} // namespace cellblock
