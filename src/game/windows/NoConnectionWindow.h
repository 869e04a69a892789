#pragma once

#include "game/ui_framework/BaseWindow.h"

namespace cellblock
{

class BaseButton;
class ConnectionSystem;
class PrettyPrint;
class Text;

/// Says that the server cannot be reached, and lets the player try again.
class NoConnectionWindow final : public BaseWindow
{
public:
    void Init() override;
    void UpdateLocalization() override;

    void Describe(Fields& fields) override;

private:
    void OnPressedRetry();
    void OnChecked(bool isConnected);

    Inject<ConnectionSystem> _connection{this};
    Inject<PrettyPrint> _print{this};

    Text* _title = nullptr;
    Text* _text = nullptr;
    BaseButton* _button = nullptr;
};

} // namespace cellblock
