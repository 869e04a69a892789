#pragma once

#include "engine/base/Event.h"
#include "game/ui_framework/BaseUIView.h"

#include <memory>

namespace cellblock
{

class BaseButton;
class GameCamera;
class GameTask;
class IPlayerStatus;
class Image;
class InvokeSystem;
class PrettyPrint;
class TaskSystem;
class Text;
class UIFactory;

/// The card of one task. A tap shows the way to it; once it is completed the card claims the reward by itself,
/// finishes the task and goes.
class TaskListItem final : public BaseUIView
{
public:
    Event<> ButtonPressed;

    BaseButton& GetButton() const { return *_taskButton; }

    void Init();
    void SetTask(GameTask& task);
    void Show();
    void Hide();
    void Redraw();
    void FollowTask();

    // The panel that slides out under the card during the claim.
    void ShowClaimObject(float time);
    void HideClaimObject(float time);
    void Reset();

    void Describe(Fields& fields) override;

private:
    void UpdateProgress(const GameTask& task);
    void SlideClaimObject(float y, float time);
    void CheckTaskCompleted();
    void SendRewardIcons();
    void EndClaim();
    void FinishTask();

    Inject<TaskSystem> _taskSystem{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<IPlayerStatus> _player{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<InvokeSystem> _invoke{this};
    Inject<PrettyPrint> _print{this};

    Image* _progress = nullptr;
    Text* _taskText = nullptr;
    Text* _progressText = nullptr;
    Image* _icon = nullptr;
    BaseButton* _taskButton = nullptr;
    RectTransform* _claimObject = nullptr;

    std::shared_ptr<GameTask> _task;
    bool _isClaiming = false;
};

} // namespace cellblock
