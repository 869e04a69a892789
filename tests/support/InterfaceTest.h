#pragma once

#include "engine/ui/Text.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/core/SceneData.h"
#include "game/ui_framework/WindowsSystem.h"
#include "support/GameTest.h"
#include "support/Pointer.h"

namespace cellblock
{

/// A game in play without the tutorial, whose interface is worked through the pointer.
class InterfaceTest : public GameTest
{
protected:
    /// Long enough for a press feedback and for a window to open or close after it.
    static constexpr float SETTLE = 0.8f;

    void SetUp() override { Start(); }

    Engine& GetEngine() { return _game->GetEngine(); }

    template <class T>
    T& Window()
    {
        return *Get<WindowsSystem>().GetWindow<T>();
    }

    template <class T>
    T& Open(WindowArgs list = {})
    {
        Get<WindowsSystem>().OpenWindow<T>(list);
        Run(SETTLE);
        return Window<T>();
    }

    static SceneObject& Child(const Component& view, std::string_view path)
    {
        SceneObject* child = view.Object().Find(path);
        if (!child)
            throw std::invalid_argument(std::string(path));
        return *child;
    }

    static std::string Label(const Component& view, std::string_view path = "Label")
    {
        return Child(view, path).GetComponent<Text>()->GetText();
    }

    void TapOn(const SceneObject& object, float wait = SETTLE)
    {
        PostTap(GetEngine(), ScreenCenter(object));
        Run(wait);
    }

    void TapOn(const Component& view, float wait = SETTLE) { TapOn(view.Object(), wait); }

    /// Closes the advertisement that is showing, after or before its reward.
    void EndAd(bool isWatched)
    {
        isWatched ? _ads.Watch() : _ads.CloseEarly();
        Run(SETTLE);
    }

    float Money() { return Get<GameSystem>().Soft().Value(); }
    void SetMoney(float amount) { Get<GameSystem>().Soft().SetValue(amount); }
};

} // namespace cellblock
