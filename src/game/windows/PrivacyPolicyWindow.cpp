/*
 * Shows the legal notice with two link buttons and one that dismisses it. Describe must have
 * filled the buttons before Init gives them their callbacks.
 */
#include "game/windows/PrivacyPolicyWindow.h"

#include "engine/device/ILinkOpener.h"
#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/PrettyPrint.h"
#include "game/core/ProjectSettings.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/WindowsSystem.h"

namespace cellblock
{

void PrivacyPolicyWindow::Init()
{
    // Closing goes through the windows system instead of calling Close directly, so that the
    // system handles it.
    _continueButton->SetCallback({this, [this] { _windows->CloseWindow(this); }});
    // The address is read from the project settings at the press, not captured when the callback
    // is set.
    _termsButton->SetCallback({this, [this] { _links->Open(_projectSettings->TermsLink); }});
    _privacyButton->SetCallback({this, [this] { _links->Open(_projectSettings->PrivacyLink); }});
    BaseWindow::Init();
}

void PrivacyPolicyWindow::UpdateLocalization()
{
    _title->SetText(_print->ToLocalized("PRIVACY_TITLE"));
    _text->SetText(_print->ToLocalized("PRIVACY_TEXT"));
    _termsButton->SetText(_print->ToLocalized("TERMS_BUTTON_TEXT"));
    _privacyButton->SetText(_print->ToLocalized("PRIVACY_BUTTON_TEXT"));
}

void PrivacyPolicyWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_title", _title);
    fields.Required("_text", _text);
    fields.Required("_continueButton", _continueButton);
    fields.Required("_termsButton", _termsButton);
    fields.Required("_privacyButton", _privacyButton);
}

} // namespace cellblock
