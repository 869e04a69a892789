#pragma once

#include "game/windows/hud/MainWindowButton.h"

namespace cellblock
{

class Image;
class PrettyPrint;
class TaskSystem;
class Text;

/// A HUD element that shows the current task as a percentage, for a HUD without the task card.
class TaskHudButton final : public MainWindowButton
{
public:
    void Init(WindowsSystem& windows) override;
    void UpdateUI();

    void Describe(Fields& fields) override;

private:
    Inject<TaskSystem> _tasks{this};
    Inject<PrettyPrint> _print{this};

    Text* _taskName = nullptr;
    Text* _taskText = nullptr;
    Text* _progressText = nullptr;
    Image* _progressImage = nullptr;
};

} // namespace cellblock
