#pragma once

#include "game/ui_framework/BaseWindow.h"

namespace cellblock
{

class BaseButton;
class GameSystem;
class LevelSystem;
class Text;
class WindowsSystem;

/// Ends a level: its button pays the reward that it was opened with and loads the next level.
class VictoryWindow final : public BaseWindow
{
public:
    void Init() override;
    void Open(WindowArgs list = {}) override;

    void Describe(Fields& fields) override;

private:
    void OnPressedPlay();

    Inject<LevelSystem> _levels{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameSystem> _game{this};

    Text* _rewardText = nullptr;
    BaseButton* _playButton = nullptr;

    int _soft = 0;
};

} // namespace cellblock
