/*
 * Fills the rows, the title and the overall progress each time the window opens; nothing here
 * refreshes them while it stays open. The rows are full task cards, so a completed task put into
 * one starts its claim there.
 */
#include "game/windows/tasks/TaskListWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/windows/tasks/TaskListItem.h"
#include "game/windows/tasks/TaskName.h"

namespace cellblock
{

void TaskListWindow::Init()
{
    for (TaskListItem* item : _items)
        item->Init();
    BaseWindow::Init();
}

void TaskListWindow::Open(WindowArgs list)
{
    // With no task to show, the title keeps its earlier text.
    if (const GameTask* task = _tasks->GetTaskForUI())
        _title->SetText(TaskName(*task, _tasks->LastTaskId(), *_print));
    RedrawRows();
    RedrawProgress();
    BaseWindow::Open(list);
}

void TaskListWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_title", _title);
    fields.Required("_taskProgressText", _taskProgressText);
    fields.Required("_taskProgress", _taskProgress);
    fields.Required("_items", _items);
}

void TaskListWindow::RedrawRows()
{
    // This is a copy, so dropping the FinishTasks entries leaves the system's own list whole.
    auto tasks = _tasks->Tasks();
    std::erase_if(tasks, [](const auto& task) { return task->Type() == GameEvents::FinishTasks; });
    for (std::size_t i = 0; i < _items.size(); ++i)
    {
        // Surplus rows are switched off, and tasks beyond the last row are left out.
        SetActive(_items[i], i < tasks.size());
        if (i < tasks.size())
        {
            _items[i]->SetTask(*tasks[i]);
            _items[i]->Show();
        }
    }
}

void TaskListWindow::RedrawProgress()
{
    // Counts the unfiltered list, so the total can exceed the rows: 4 rows and one FinishTasks
    // entry make 5, and 2 finished fill the bar to 0.4. An empty list gives 0 rather than a
    // division by zero.
    const auto all = static_cast<float>(_tasks->Tasks().size());
    const auto finished = static_cast<float>(std::ranges::count_if(_tasks->Tasks(), &GameTask::IsFinished));
    _taskProgress->SetFillAmount(all > 0 ? finished / all : 0);
    _taskProgressText->SetText(_print->ToFormattedString(finished) + "/" + _print->ToFormattedString(all));
}

} // namespace cellblock
