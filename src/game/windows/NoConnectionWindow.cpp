/*
 * Lets the player repeat the connection check. A press subscribes to the result and starts the
 * check, and the handler unsubscribes once a check succeeds.
 */
#include "game/windows/NoConnectionWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/PrettyPrint.h"
#include "game/ui_framework/BaseButton.h"

namespace cellblock
{

void NoConnectionWindow::Init()
{
    _button->SetCallback({this, &NoConnectionWindow::OnPressedRetry});
    BaseWindow::Init();
}

void NoConnectionWindow::UpdateLocalization()
{
    _title->SetText(_print->ToLocalized("NOCONNECTION_TITLE"));
    _text->SetText(_print->ToLocalized("NOCONNECTION_TEXT"));
    _button->SetText(_print->ToLocalized("NOCONNECTION_BUTTON_TEXT"));
}

void NoConnectionWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_title", _title);
    fields.Required("_text", _text);
    fields.Required("_button", _button);
}

void NoConnectionWindow::OnPressedRetry()
{
    // Subscribing comes before the check, so that even a result reported at once reaches
    // OnChecked.
    _connection->Connected.AddOnce(this, &NoConnectionWindow::OnChecked);
    _connection->RunCheckConnection(true);
}

void NoConnectionWindow::OnChecked(bool isConnected)
{
    // A failed check removes nothing here, and the player can press the button again.
    if (isConnected)
        _connection->Connected.Remove(this, &NoConnectionWindow::OnChecked);
}

} // namespace cellblock
