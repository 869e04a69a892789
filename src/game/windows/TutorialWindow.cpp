/*
 * Puts the given text into the hint and switches the window's object on or off, without the base
 * class's Open and Close.
 */
#include "game/windows/TutorialWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"

namespace cellblock
{

void TutorialWindow::Open(std::string_view text)
{
    _tipText->SetText(text);
    Object().SetActive(true);
}

void TutorialWindow::Close()
{
    Object().SetActive(false);
}

void TutorialWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_tipText", _tipText);
}

} // namespace cellblock
