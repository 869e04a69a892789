#pragma once

#include "game/ui_framework/BaseWindow.h"

#include <string_view>

namespace cellblock
{

class Text;

/// The tutorial's hint. The tutorial shows and hides it directly, and it takes no touches.
class TutorialWindow final : public BaseWindow
{
public:
    using BaseWindow::Open;
    void Open(std::string_view text);
    void Close() override;

    void Describe(Fields& fields) override;

private:
    Text* _tipText = nullptr;
};

} // namespace cellblock
