/*
 * Redraws the HUD's task summary each time the task system raises its update event. Init only
 * subscribes, so the widgets keep their initial content until the first update.
 */
#include "game/windows/tasks/TaskHudButton.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/windows/tasks/TaskName.h"

namespace cellblock
{

void TaskHudButton::Init(WindowsSystem& windows)
{
    MainWindowButton::Init(windows);
    _tasks->UpdateEvent.Add(this, &TaskHudButton::UpdateUI);
}

void TaskHudButton::UpdateUI()
{
    const GameTask* task = _tasks->GetTaskForUI();
    // With no task to show, the previous one's texts and bar remain.
    if (!task)
        return;

    _progressImage->SetFillAmount(task->Progress());
    // Progress is a fraction: 0.4 fills the bar to 0.4 and passes 40 to the formatter. A completed
    // task shows a localized word instead of a number.
    _progressText->SetText(task->IsCompleted() ? _print->ToLocalized("COMPLETED")
                                               : _print->ToFormattedString(task->Progress() * 100) + "%");
    _taskName->SetText(TaskName(*task, _tasks->LastTaskId(), *_print));
    _taskText->SetText(fmt::format("{0}_{1}_DESC", EnumName(task->Type()), _tasks->LastTaskId()));
}

void TaskHudButton::Describe(Fields& fields)
{
    MainWindowButton::Describe(fields);
    fields.Required("_taskName", _taskName);
    fields.Required("_taskText", _taskText);
    fields.Required("_progressText", _progressText);
    fields.Required("_progressImage", _progressImage);
}

} // namespace cellblock
