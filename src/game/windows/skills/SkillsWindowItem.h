/*
 * Declares a shop row whose skill type and widgets are bound through Describe, and which carries
 * its price from one redraw to the next press.
 */
#pragma once

#include "game/core/GameParamType.h"
#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

class BaseButton;
class GameParamFactory;
class GameSystem;
class Text;
class UIFactory;
class UpgradePlayerSystem;
struct BalanceConfig;

/// One skill for sale. Only the capacity does anything; its price follows the game's level.
class SkillsWindowItem final : public BaseUIView
{
public:
    // Dereferences the bound widget, so it must not be called before Describe has filled it in.
    BaseButton& GetButton() const { return *_button; }

    void Init();
    void Redraw();

    void Describe(Fields& fields) override;

private:
    float GameLevel() const;
    bool IsSoldOut() const;
    void RedrawCapacity();
    void OnPressedButton();

    Inject<GameParamFactory> _params{this};
    Inject<GameSystem> _game{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<BalanceConfig> _balance{this};
    Inject<UpgradePlayerSystem> _upgrades{this};

    GameParamType _type = GameParamType::None;
    Text* _levelText = nullptr;
    Text* _priceText = nullptr;
    Text* _bonusText = nullptr;
    BaseButton* _button = nullptr;

    // Written by RedrawCapacity and charged as it stands by OnPressedButton; 0 until the first
    // redraw.
    float _price = 0;
};

} // namespace cellblock
