#pragma once

#include "engine/base/Math.h"
#include "game/core/GamePlayElement.h"
#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

class WindowsSystem;

/// Marks a part of the HUD by its kind, so that it can be found, flown to and lifted over the windows.
class BaseGamePlayElement : public BaseUIView
{
public:
    GamePlayElement Type() const { return _type; }

    virtual void Init(WindowsSystem& windows);

    /// Goes back to where it was at Init.
    virtual void RestorePosition();

    void Describe(Fields& fields) override;

protected:
    WindowsSystem& Windows() const { return *_windows; }

private:
    GamePlayElement _type = GamePlayElement::None;
    WindowsSystem* _windows = nullptr;
    SceneObject* _parent = nullptr;
    Vec2 _defaultPos;
};

} // namespace cellblock
