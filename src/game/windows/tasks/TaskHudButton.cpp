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
    if (!task)
        return;

    _progressImage->SetFillAmount(task->Progress());
    _progressText->SetText(task->IsCompleted() ? _print->ToLocalized("COMPLETED")
                                               : _print->ToFormattedString(task->Progress() * 100) + "%");
    _taskName->SetText(TaskName(_tasks->LastTaskId(), *_print));
    _taskText->SetText(task->GetTaskText());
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
