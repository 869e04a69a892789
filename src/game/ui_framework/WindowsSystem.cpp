/*
 * Keeps the lists of windows and HUD elements and controls which window is open. Open and
 * CloseWindow update two pointers: the stacked window, which holds the single place in the stack,
 * and the window last asked for, which Tick drives. A window's Closed event leads back here, so
 * the stack is also updated when it closes by itself.
 */
#include "game/ui_framework/WindowsSystem.h"

#include "game/core/SceneData.h"
#include "game/ui_framework/BaseGamePlayElement.h"

namespace cellblock
{

// `_sceneData` is declared before `_all` in the class and so is ready when this initializer reads
// it.
WindowsSystem::WindowsSystem(Container& container)
    : Injectable(container), _all(_sceneData->UI()->GetComponentsInChildren<BaseWindow>(Search::WithInactive))
{
}

void WindowsSystem::InitWindows()
{
    for (BaseWindow* window : _all)
        window->Init();
}

void WindowsSystem::InitGamePlayElements()
{
    for (auto* element : _sceneData->UI()->GetComponentsInChildren<BaseGamePlayElement>(Search::WithInactive))
    {
        element->Init(*this);
        _gamePlayElements.push_back(element);
    }
}

void WindowsSystem::UpdateLocalization()
{
    for (BaseWindow* window : _all)
        window->UpdateLocalization();
}

void WindowsSystem::CloseWindow(BaseWindow* window)
{
    if (!window || window->IsClosed())
        return;

    // Ticking stops as soon as closing begins, not when the window has finished.
    if (window == _openedWindow)
        _openedWindow = nullptr;
    window->Close();
    WindowClosedEvent.Raise(*window);
    LeaveStack(*window);
}

BaseGamePlayElement* WindowsSystem::GetGamePlayElement(GamePlayElement kind) const
{
    const auto element = std::ranges::find(_gamePlayElements, kind, &BaseGamePlayElement::Type);
    return element == _gamePlayElements.end() ? nullptr : *element;
}

void WindowsSystem::MoveToOverlay(std::span<const GamePlayElement> kinds)
{
    SceneObject* overlay = _sceneData->WindowsOverlay();
    for (const GamePlayElement kind : kinds)
    {
        const BaseGamePlayElement* element = GetGamePlayElement(kind);
        // An element already on the overlay is left alone, so repeated calls do no harm.
        if (element && overlay && element->Object().Parent() != overlay)
        {
            element->Object().SetParent(*overlay);
            element->Object().SetActive(true);
        }
    }
}

void WindowsSystem::ReturnFromOverlay(std::span<const GamePlayElement> kinds)
{
    for (const GamePlayElement kind : kinds)
    {
        if (BaseGamePlayElement* element = GetGamePlayElement(kind))
            element->RestorePosition();
    }
}

void WindowsSystem::Tick(float deltaTime)
{
    if (_openedWindow)
        _openedWindow->Tick(deltaTime);
}

SceneObject& WindowsSystem::SceneRoot() const
{
    return _sceneData->Object();
}

BaseWindow* WindowsSystem::Find(const std::type_info& type) const
{
    // The dynamic class must match exactly, and a derived class does not count. The static_cast in
    // GetWindow relies on this.
    const auto window = std::ranges::find_if(_all, [&type](const BaseWindow* other) { return typeid(*other) == type; });
    return window == _all.end() ? nullptr : *window;
}

BaseWindow* WindowsSystem::Open(BaseWindow* window, WindowArgs list)
{
    // Set before the checks, so asking for an unregistered window leaves nothing to tick.
    _openedWindow = window;
    if (!window || window->IsOpened())
        return nullptr;

    if (window->AddToOpenedStack() && _stacked)
        return window;
    // A stacked window takes the free place. Any other first closes the stacked one, unless it is
    // meant to open over it.
    if (window->AddToOpenedStack())
        _stacked = window;
    else if (!window->ToOpenOverStack())
        CloseAllWindows();

    window->Closed.AddOnce(this, &WindowsSystem::OnCloseButtonPressed);
    window->Open(list);
    // A window may close again within its own Open, so its state is checked before the opening is
    // announced.
    if (!window->IsClosed())
        WindowOpenedEvent.Raise(*window);
    else if (window == _stacked)
        _stacked = nullptr; // It has nothing to show, and would stop the player for good.
    return window;
}

void WindowsSystem::Add(BaseWindow* window)
{
    if (!window)
        return;

    window->Init();
    _all.push_back(window);
}

void WindowsSystem::OnCloseButtonPressed(BaseWindow& window)
{
    window.Closed.Remove(this, &WindowsSystem::OnCloseButtonPressed);
    LeaveStack(window);
    WindowClosedEvent.Raise(window);
}

// If the window that leaves held the stack, the place is freed. If it was another one, the stacked
// window is opened again, as when a window shown over it closes.
void WindowsSystem::LeaveStack(const BaseWindow& window)
{
    if (_stacked == &window)
        _stacked = nullptr;
    else if (_stacked)
        _stacked->Open();
}

} // namespace cellblock
