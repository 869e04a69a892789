#pragma once

#include "game/stations/base/InteractiveView.h"

namespace cellblock
{

class PlayerView;
class UIFactory;

/// The lock on a station that needs a higher rank. It tells a player who steps on it which.
class LockPoint final : public InteractiveView
{
public:
    void SetNeedLevel(int level) { _needLevel = level; }

    void OnStart() override;

private:
    void OpenPanel();
    void ClosePanel();

    Inject<PlayerView> _playerView{this};
    Inject<UIFactory> _uiFactory{this};
    Action _closePanelAction;
    int _needLevel = 0;
};

} // namespace cellblock
