#pragma once

#include "engine/base/Event.h"
#include "game/ui_framework/BaseUIView.h"
#include "game/windows/upgrades/UpgradeStatus.h"

namespace cellblock
{

class AIPoliceSystem;
class AdBaseButton;
class AdSystem;
class AppEventProvider;
class BaseButton;
class GameSystem;
class Text;
class UpgradePlayerSystem;
struct BalanceConfig;

/// Which system owns a row's upgrade.
enum class UpgradeItemType
{
    None,
    PlayerUpgrade,
    PoliceUpgrade,
};

/// One row of the upgrade window: it sells the next level for money or for an advertisement.
class UpgradeItemUI final : public BaseUIView
{
public:
    Event<> SuccessfulBuy;

    GameParamType ParamType() const { return _upgradeItemType; }
    BaseButton& BuyButton() const { return *_buyButton; }
    AdBaseButton& AdButton() const { return *_buyButtonAds; }
    UpgradeStatus Status() const;

    void Init();
    void Redraw();

    /// Reports the row's advertisement as offered, unless it is at its cap.
    void SendAnalytic();

    /// Dims the row, which then takes no taps. A row without a fade panel stays as it is.
    void EnableFade(bool enabled);

    /// Of the advertisement's button, without recolouring it.
    void SetInteractableButton(bool interactable);

    void Describe(Fields& fields) override;

private:
    bool CanBuy(const UpgradeStatus& status) const;
    void RedrawOffer(const UpgradeStatus& status);
    void OnBuyButtonClicked();
    void OnBuyButtonAdsClicked();
    void OnAdsFinished(bool result);
    void UpgradeParam();

    Inject<UpgradePlayerSystem> _playerUpgrades{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<GameSystem> _game{this};
    Inject<BalanceConfig> _balance{this};
    Inject<AdSystem> _adSystem{this};
    Inject<AppEventProvider> _eventProvider{this};

    UpgradeItemType _upgradeItem = UpgradeItemType::None;
    GameParamType _upgradeItemType = GameParamType::None;
    Text* _value = nullptr;
    Text* _level = nullptr;
    BaseButton* _buyButton = nullptr;
    AdBaseButton* _buyButtonAds = nullptr;
    SceneObject* _fadePanel = nullptr;
};

} // namespace cellblock
