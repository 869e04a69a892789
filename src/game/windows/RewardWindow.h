#pragma once

#include "game/core/GameFlag.h"
#include "game/ui_framework/BaseWindow.h"

#include <optional>

namespace cellblock
{

class BaseButton;
class GameFlags;
class GameResources;
class Image;
class Text;
struct BalanceConfig;

/// Offers a reward, and a larger one for an advertisement. The opener's callbacks do the rest; one opening runs at
/// most one of them.
class RewardWindow final : public BaseWindow
{
public:
    BaseButton& GetButton() const { return *_getButton; }
    BaseButton& AdButton() const { return *_adButton; }
    BaseButton& GetTutorialButton() const { return *_adButton; }

    void Init() override;

    /// Opens only with a RewardWindowData.
    void Open(WindowArgs list = {}) override;

    void GetReward() { Choose(&RewardWindowData::GetRewardCallback); }
    void GetAdReward() { Choose(&RewardWindowData::GetAdRewardCallback); }

    void HideGetButton();
    void ShowGetButton();
    void HideAdButton();
    void ShowAdButton();

    void Describe(Fields& fields) override;

private:
    struct Wording
    {
        std::string Title;
        std::string SubTitle;
        std::string AdText;

        /// Until this is set, the reward costs no advertisement and its button has no mark.
        std::optional<GameFlag> FreeUsedFlag;
    };

    Wording WordingOf(const RewardWindowData& data) const;
    void UpdateInfo(const RewardWindowData& data);
    void Choose(Action RewardWindowData::* callback);

    Inject<BalanceConfig> _balance{this};
    Inject<GameResources> _resources{this};
    Inject<GameFlags> _flags{this};

    Text* _title = nullptr;
    Text* _subTitle = nullptr;
    BaseButton* _getButton = nullptr;
    BaseButton* _adButton = nullptr;
    Image* _icon = nullptr;

    /// Empty once a button has been chosen.
    std::optional<RewardWindowData> _data;
};

} // namespace cellblock
