#pragma once

#include "game/ui_framework/BaseGamePlayElement.h"

namespace cellblock
{

class BaseButton;

/// An element of the HUD with a button. That of the skills opens their window.
class MainWindowButton : public BaseGamePlayElement
{
public:
    /// Null if it has none.
    BaseButton* GetButton() const { return _button; }

    void Init(WindowsSystem& windows) override;

    void Describe(Fields& fields) override;

private:
    void OnPressedButton();

    BaseButton* _button = nullptr;
};

} // namespace cellblock
