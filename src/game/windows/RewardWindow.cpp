/*
 * Offers a plain reward and an advertised one, and runs the callback of the one chosen. Open
 * copies the opener's data, draws the window from it and keeps the copy for the buttons; Choose
 * takes it out again, so a further press does nothing until the next Open.
 */
#include "game/windows/RewardWindow.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameFlags.h"
#include "game/core/GameResources.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/ui_framework/CloseWindowButton.h"
#include "game/windows/Format.h"

namespace cellblock
{

namespace
{

// The tag places the currency sprite after the number: 50 gives +50<sprite name=Soft>.
std::string RewardText(int amount)
{
    return fmt::format("+{0}<sprite name=Soft>", amount);
}

} // namespace

void RewardWindow::Init()
{
    _getButton->SetCallback({this, &RewardWindow::GetReward});
    _adButton->SetCallback({this, &RewardWindow::GetAdReward});
    BaseWindow::Init();
}

void RewardWindow::Open(WindowArgs list)
{
    const auto* data = FirstArg<RewardWindowData>(list);
    // Without data the window is left as it was, and the base class does not open it.
    if (!data)
        return;

    // Copied because the callbacks run later, when the arguments may be gone.
    _data = *data;
    // Both buttons are shown again, since an earlier opening may have hidden one.
    ShowGetButton();
    ShowAdButton();
    SetActive(GetCloseButton(), !data->LockClose);
    UpdateInfo(*data);
    BaseWindow::Open(list);
}

void RewardWindow::HideGetButton()
{
    _getButton->SetState(false);
}

void RewardWindow::ShowGetButton()
{
    _getButton->SetState(true);
}

void RewardWindow::HideAdButton()
{
    _adButton->SetState(false);
}

void RewardWindow::ShowAdButton()
{
    _adButton->SetState(true);
}

void RewardWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_title", _title);
    fields.Required("_subTitle", _subTitle);
    fields.Required("_getButton", _getButton);
    fields.Required("_adButton", _adButton);
    fields.Required("_icon", _icon);
}

// A placement without a flag is never free, so its button always bears the advertisement mark. For
// VIPPrisoner the amount is scaled by the balance: a SoftValue of 1.5 and an AdReward of 10 read
// as 15.
RewardWindow::Wording RewardWindow::WordingOf(const RewardWindowData& data) const
{
    switch (data.Placement)
    {
    case AdPlacement::BoostSpeedUp:
        return {"Speed boost!", "You will be able to run faster", "Get", GameFlag::FreeBoost};
    case AdPlacement::BoostIncome:
        return {"x2 Income", "Your income will double", "Get", GameFlag::FreeBoost};
    case AdPlacement::BoostPrisoner:
        return {"VIP prisoners", "Special prisoners will come to you", "Get", GameFlag::FreeBoost};
    case AdPlacement::BoostWardenPoliceman:
        return {"Prison Warden!", "20 minutes hunting prisoners", "Get"};
    case AdPlacement::RewardedCase:
        return {"Money Case!", "Take the Money Reward!", RewardText(data.AdReward), GameFlag::FreeRewardedCase};
    case AdPlacement::VIPPrisoner:
        return {"VIP prisoner",
                fmt::format("VIP Prisoner gives you {0}<sprite name=Soft>",
                            FormatNumber(_balance->SoftValue * static_cast<float>(data.AdReward))),
                "Get", GameFlag::FreeVIPPrisoner};
    case AdPlacement::RewardPoint:
        return {"Auto-income", "Increase your Income x3", RewardText(data.AdReward)};
    default:
        return {"", "", RewardText(data.AdReward)};
    }
}

void RewardWindow::UpdateInfo(const RewardWindowData& data)
{
    const Wording wording = WordingOf(data);
    // Free means that the placement has a flag and it is not yet set. The optional is tested
    // before it is dereferenced.
    const bool isFree = wording.FreeUsedFlag && !_flags->Has(*wording.FreeUsedFlag);

    _title->SetText(wording.Title);
    // The opener's subtitle wins only if it is not empty and the placement has a title; the
    // default placement has none and so shows no subtitle.
    _subTitle->SetText(data.SubTitle.empty() || wording.Title.empty() ? wording.SubTitle : data.SubTitle);
    _icon->SetSprite(_resources->GetSprite(data.IconName));
    _getButton->SetText(RewardText(data.BaseReward));
    _adButton->SetText(isFree ? wording.AdText : "<sprite name=Ad>" + wording.AdText);
}

void RewardWindow::Choose(Action RewardWindowData::* callback)
{
    // The data is taken out before the callback runs, so a press during the callback finds
    // nothing. The local copy also keeps the callback alive meanwhile.
    if (const std::optional<RewardWindowData> data = std::exchange(_data, std::nullopt))
    {
        (*data.*callback)();
        Close();
    }
}

} // namespace cellblock
