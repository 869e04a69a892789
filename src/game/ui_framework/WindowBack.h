#pragma once

#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

class BaseButton;
class CloseWindowButton;

/// The dimmed backdrop of a window. A tap on it is a tap on the cross, as long as that is shown.
class WindowBack final : public BaseUIView
{
public:
    void Init(CloseWindowButton& closeButton);

    void Describe(Fields& fields) override;

private:
    void OnPressedClose();

    BaseButton* _button = nullptr;
    CloseWindowButton* _closeWindowButton = nullptr;
};

} // namespace cellblock
