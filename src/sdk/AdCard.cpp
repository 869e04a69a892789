/*
 * Draws the advertisement card and the banner strip from what it is told; it keeps no time itself,
 * so the caller must repeat ShowWait as the wait runs down.
 */
#include "sdk/AdCard.h"

#include "engine/scene/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace cellblock
{

void AdCard::Describe(Fields& fields)
{
    fields.Required("_card", _card);
    fields.Required("_banner", _banner);
    fields.Required("_wait", _wait);
    fields.Required("_waitFill", _waitFill);
    fields.Required("_status", _status);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_closeText", _closeText);
}

bool AdCard::IsOpen() const
{
    return _card->IsActiveSelf();
}

void AdCard::SetOpen(bool isOpen)
{
    _card->SetActive(isOpen);
}

void AdCard::SetBannerShown(bool isShown)
{
    _banner->SetActive(isShown);
}

void AdCard::ShowWait(float secondsLeft, float fraction)
{
    const bool isOver = secondsLeft <= 0;
    _wait->SetActive(true);
    _waitFill->SetFillAmount(fraction);
    // Rounded up, so 2.1 seconds left count as 3 and the countdown does not reach 0 before the
    // reward is earned.
    _status->SetText(isOver ? "Reward earned!" : fmt::format("Reward in {}", std::ceil(secondsLeft)));
    _closeText->SetText(isOver ? "Collect" : "Skip");
}

void AdCard::ShowNoWait()
{
    // The fill and status keep their last contents; ShowWait switches the panel on again.
    _wait->SetActive(false);
    _closeText->SetText("Continue");
}

} // namespace cellblock
