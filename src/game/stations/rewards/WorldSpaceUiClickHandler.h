#pragma once

#include "game/core/BaseView.h"

namespace cellblock
{

class BaseButton;

/// Turns a tap on its object's collider into a tap on a button.
class WorldSpaceUiClickHandler final : public BaseView
{
public:
    void Describe(Fields& fields) override;
    void OnPointerDown() override;

private:
    BaseButton* _button = nullptr;
};

} // namespace cellblock
