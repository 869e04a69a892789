#pragma once

#include "engine/base/Event.h"
#include "game/ui_framework/BaseUIView.h"
#include "game/ui_framework/WindowArgs.h"

#include <vector>

namespace cellblock
{

class BaseUIAnimation;
class CloseWindowButton;
class SceneData;

/// A window that waits under the interface root. Its animations act on its child "Window". An override of Init, Open
/// or Close runs the base last.
class BaseWindow : public BaseUIView
{
public:
    enum class WindowState
    {
        Opened,
        Closed,
        PlayingAnim,
    };

    /// Raised when the animation has finished.
    Event<BaseWindow&> Opened;
    Event<BaseWindow&> Closed;

    /// A stacked window stops the player, and refuses other stacked ones while it is open.
    bool AddToOpenedStack() const { return _addToOpenedStack; }

    /// An unstacked window closes the stacked one, unless it opens over it.
    bool ToOpenOverStack() const { return _toOpenedOverStack; }

    /// While an animation plays, a window is neither.
    bool IsOpened() const { return _state == WindowState::Opened; }
    bool IsClosed() const { return _state == WindowState::Closed; }
    void SetState(WindowState state) { _state = state; }

    /// Null if the window has no cross.
    CloseWindowButton* GetCloseButton() const { return _closeButton; }

    virtual void Init();
    virtual void Open(WindowArgs list = {});
    virtual void Close();
    virtual void UpdateLocalization() {}
    virtual void Tick(float) {}

    void Describe(Fields& fields) override;

private:
    void InitAnimations();
    void OnOpened();
    void OnClosed();

    Inject<SceneData> _sceneData{this};

    bool _addToOpenedStack = true;
    bool _toOpenedOverStack = false;
    bool _ignoreAnimations = false;

    WindowState _state = WindowState::Closed;
    RectTransform* _windowRect = nullptr;
    CloseWindowButton* _closeButton = nullptr;
    std::vector<BaseUIAnimation*> _windowAnimations;
};

} // namespace cellblock
