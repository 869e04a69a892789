/*
 * Moves a window between closed, animating and opened. Init gathers the animations, the rectangle
 * they act on and the close button, so it has to run before Open or Close for these to be
 * animated. Both set PlayingAnim and start the animations, whose completion leads to OnOpened or
 * OnClosed, where the final state is set and the event raised.
 */
#include "game/ui_framework/BaseWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneData.h"
#include "game/ui_framework/CloseWindowButton.h"
#include "game/ui_framework/ScaleGuiAnim.h"
#include "game/ui_framework/WindowBack.h"

namespace cellblock
{

namespace
{

constexpr std::string_view INNER_WINDOW = "Window";

} // namespace

void BaseWindow::Init()
{
    _state = WindowState::Closed;
    if (!_ignoreAnimations)
        InitAnimations();
    // Without such a child _windowRect stays null, and the animations fall back on their own
    // target.
    if (const SceneObject* inner = Object().Find(INNER_WINDOW))
        _windowRect = inner->GetComponent<RectTransform>();

    _closeButton = Object().GetComponentInChildren<CloseWindowButton>(Search::WithInactive);
    if (!_closeButton)
        return;

    _closeButton->SetCallback({this, &BaseWindow::Close});
    if (auto* back = Object().GetComponentInChildren<WindowBack>(Search::WithInactive))
        back->Init(*_closeButton);
}

void BaseWindow::Open(WindowArgs)
{
    Object().SetActive(true);
    _state = WindowState::PlayingAnim;
    // With no animations nothing would report completion, so the window counts as opened at once,
    // and the loop below has nothing to do.
    if (_windowAnimations.empty())
        OnOpened();
    for (BaseUIAnimation* animation : _windowAnimations)
        animation->PlayOpenAnimation(_windowRect, {this, &BaseWindow::OnOpened});
}

void BaseWindow::Close()
{
    _state = WindowState::PlayingAnim;
    if (_windowAnimations.empty())
        OnClosed();
    for (BaseUIAnimation* animation : _windowAnimations)
        animation->PlayCloseAnimation(_windowRect, {this, &BaseWindow::OnClosed});
}

void BaseWindow::Describe(Fields& fields)
{
    fields.Optional("_addToOpenedStack", _addToOpenedStack);
    fields.Optional("_toOpenedOverStack", _toOpenedOverStack);
    fields.Optional("_ignoreAnimations", _ignoreAnimations);
}

void BaseWindow::InitAnimations()
{
    if (Object().IsActiveInHierarchy())
        _windowAnimations = Object().GetComponentsInChildren<BaseUIAnimation>();
    // A window that is inactive at its first Init, or has no animation of its own, gets a copy of
    // the ScaleGuiAnim found under the scene data's object.
    if (_windowAnimations.empty())
    {
        const auto* model = _sceneData->Object().GetComponentInChildren<ScaleGuiAnim>();
        _windowAnimations.push_back(&Object().AddComponent<ScaleGuiAnim>().CopyFrom(model));
    }
    for (BaseUIAnimation* animation : _windowAnimations)
        animation->Init();
}

void BaseWindow::OnOpened()
{
    _state = WindowState::Opened;
    Opened.Raise(*this);
}

void BaseWindow::OnClosed()
{
    // Done before the event, so listeners of Closed find the object inactive and the state final.
    Object().SetActive(false);
    _state = WindowState::Closed;
    Closed.Raise(*this);
}

} // namespace cellblock
