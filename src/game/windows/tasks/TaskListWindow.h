#pragma once

#include "game/ui_framework/BaseWindow.h"

#include <vector>

namespace cellblock
{

class Image;
class PrettyPrint;
class TaskListItem;
class TaskSystem;
class Text;

/// Lists the current tasks, and how many of them are finished.
class TaskListWindow final : public BaseWindow
{
public:
    void Init() override;
    void Open(WindowArgs list = {}) override;

    void Describe(Fields& fields) override;

private:
    void RedrawRows();
    void RedrawProgress();

    Inject<TaskSystem> _tasks{this};
    Inject<PrettyPrint> _print{this};

    Text* _title = nullptr;
    Text* _taskProgressText = nullptr;
    Image* _taskProgress = nullptr;
    std::vector<TaskListItem*> _items;
};

} // namespace cellblock
