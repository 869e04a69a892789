/*
 * Declares a menu that keeps its texts in step with three parameters while it is open.
 */
#pragma once

#include "game/ui_framework/BaseWindow.h"

namespace cellblock
{

class BaseButton;
class GameParam;
class GameParamFactory;
class LevelSystem;
class PrettyPrint;
class Text;

/// The main menu: the currencies, the level and a button that plays it.
class MainWindow final : public BaseWindow
{
public:
    void Init() override;
    void Open(WindowArgs list = {}) override;
    void Close() override;

    void Describe(Fields& fields) override;

private:
    void Redraw();
    void OnPressedPlay();

    Inject<GameParamFactory> _params{this};
    Inject<LevelSystem> _levels{this};
    Inject<PrettyPrint> _print{this};

    // Null until Describe fills them.
    Text* _softText = nullptr;
    Text* _hardText = nullptr;
    Text* _levelText = nullptr;
    BaseButton* _playButton = nullptr;

    // Null until Init looks them up; Open, Close and Redraw use them without a test, so Init must
    // come first.
    GameParam* _soft = nullptr;
    GameParam* _hard = nullptr;
    GameParam* _level = nullptr;
};

} // namespace cellblock
