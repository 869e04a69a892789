#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GamePlayElement.h"
#include "game/core/ITickableSystem.h"
#include "game/ui_framework/BaseWindow.h"

#include <span>
#include <typeinfo>
#include <vector>

namespace cellblock
{

class BaseGamePlayElement;
class SceneData;

/// Finds, opens and closes the windows by their exact class, and keeps the HUD's elements. A window that is opened or
/// closed directly passes it by.
class WindowsSystem final : public Injectable, public ITickableSystem
{
public:
    /// Raised as the opening begins.
    Event<BaseWindow&> WindowOpenedEvent;

    /// Raised by CloseWindow, and again when a window that was opened here has finished closing.
    Event<BaseWindow&> WindowClosedEvent;

    explicit WindowsSystem(Container& container);

    void InitWindows();
    void InitGamePlayElements();
    void UpdateLocalization();

    /// Null if none is registered.
    template <class T>
    T* GetWindow() const
    {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Null if there is no such window or it is open already. A stacked window that finds the stack taken is returned
    /// unopened.
    template <class T>
    T* OpenWindow(WindowArgs list = {})
    {
        return static_cast<T*>(Open(GetWindow<T>(), list));
    }

    template <class T>
    void CloseWindow()
    {
        CloseWindow(GetWindow<T>());
    }

    void CloseWindow(BaseWindow* window);

    /// Closes the stacked window.
    void CloseAllWindows() { CloseWindow(_stacked); }

    /// Whether a stacked window is open.
    bool IsWindowOpened() const { return _stacked != nullptr; }

    /// Registers a window that stands elsewhere in the scene.
    template <class T>
    void AddWindow()
    {
        Add(SceneRoot().GetComponentInChildren<T>(Search::WithInactive));
    }

    BaseGamePlayElement* GetGamePlayElement(GamePlayElement kind) const;
    void MoveToOverlay(std::span<const GamePlayElement> kinds);
    void ReturnFromOverlay(std::span<const GamePlayElement> kinds);

    void Tick(float deltaTime) override;

private:
    SceneObject& SceneRoot() const;
    BaseWindow* Find(const std::type_info& type) const;
    BaseWindow* Open(BaseWindow* window, WindowArgs list);
    void Add(BaseWindow* window);
    void OnCloseButtonPressed(BaseWindow& window);
    void LeaveStack(const BaseWindow& window);

    Inject<SceneData> _sceneData{this};

    std::vector<BaseWindow*> _all;
    std::vector<BaseGamePlayElement*> _gamePlayElements;

    /// The stack never holds more than this one.
    BaseWindow* _stacked = nullptr;

    /// The window asked for last, which is ticked.
    BaseWindow* _openedWindow = nullptr;
};

} // namespace cellblock
