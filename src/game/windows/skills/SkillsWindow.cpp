/*
 * Sets up the skill items before the base window, and redraws them at every Open, so that their
 * prices follow a level gained while it was closed.
 */
#include "game/windows/skills/SkillsWindow.h"

#include "engine/scene/References.h"
#include "game/windows/skills/SkillsWindowItem.h"

namespace cellblock
{

void SkillsWindow::Init()
{
    for (SkillsWindowItem* item : _items)
        item->Init();
    BaseWindow::Init();
}

void SkillsWindow::Open(WindowArgs list)
{
    for (SkillsWindowItem* item : _items)
        item->Redraw();
    BaseWindow::Open(list);
}

void SkillsWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_items", _items);
}

} // namespace cellblock
