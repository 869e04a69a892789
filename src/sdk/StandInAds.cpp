/*
 * Plays an advertisement service with a single card. Show suspends the game clock and opens the
 * card, Redraw updates a rewarded countdown on the engine's OnServices event, and Close resumes
 * the clock and raises the results. They share _showing: while it holds a format, IsReady refuses
 * another advertisement.
 */
#include "sdk/StandInAds.h"

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/data/ContentError.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "sdk/AdCard.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

AdCard& InstantiateCard(Engine& engine)
{
    Scene& scene = engine.GetScene();
    auto* card =
        scene.Instantiate(engine.GetContent().Load<ObjectDef>("advertisements"), scene.Root()).GetComponent<AdCard>();
    if (!card)
        throw ContentError(engine.GetContent().PathOf("templates/advertisements.json") + ": the root has no AdCard");
    return *card;
}

} // namespace

StandInAds::StandInAds(Container& container, std::vector<AdFormat> inStock)
    : Injectable(container), _inStock(std::move(inStock)), _card(InstantiateCard(GetEngine()))
{
    _card.CloseButton().OnClick.Add(this, &StandInAds::Close);
    GetEngine().OnServices.Add(this, &StandInAds::Redraw);
}

void StandInAds::Initialize(std::string_view)
{
    // Raised from a wait and not within this call, so a listener added right after Initialize is
    // still told.
    GetEngine().Waits().After(0, {this, [this] { OnInitialized.Raise(); }});
}

bool StandInAds::IsReady(AdFormat format, std::string_view) const
{
    return IsInStock(format) && !_showing;
}

void StandInAds::Show(AdFormat format, std::string_view unitId, std::string_view)
{
    // A banner skips the IsReady test, so it can appear while the card is open.
    if (format == AdFormat::Banner)
        _card.SetBannerShown(IsInStock(format));
    if ((format != AdFormat::Rewarded && format != AdFormat::Interstitial) || !IsReady(format, unitId))
        return;

    Clock& clock = GetEngine().GetClock();
    clock.Suspended = true;
    _showing = format;
    _shownAt = clock.RealTime();
    // Prepares the card for a format without a wait; for a rewarded one, Redraw replaces this at
    // once.
    _card.ShowNoWait();
    _card.SetOpen(true);
    Redraw();
}

void StandInAds::Hide(AdFormat format, std::string_view)
{
    if (format == AdFormat::Banner)
        _card.SetBannerShown(false);
}

void StandInAds::ShowDebugger()
{
    for (const AdFormat format : _inStock)
        GetLog().Info(fmt::format("In stock: {}", EnumName(format)));
}

bool StandInAds::IsInStock(AdFormat format) const
{
    return std::ranges::find(_inStock, format) != _inStock.end();
}

float StandInAds::SecondsShown() const
{
    return static_cast<float>(GetEngine().GetClock().RealTime() - _shownAt);
}

void StandInAds::Redraw()
{
    // After 1.2 of the 3 seconds, 1.8 remain and the bar is 0.4 full.
    if (_showing == AdFormat::Rewarded)
        _card.ShowWait(REWARD_TIME - SecondsShown(), std::min(SecondsShown() / REWARD_TIME, 1.0f));
}

void StandInAds::Close()
{
    if (!_showing)
        return;

    const AdInfo info{*_showing, "stand-in"};
    // Must be read before the reset, because IsRewardEarned looks at _showing.
    const bool isEarned = IsRewardEarned();
    // Cleared before the events go out, so a listener can already find the next advertisement
    // ready.
    _showing.reset();
    _card.SetOpen(false);
    GetEngine().GetClock().Suspended = false;

    if (isEarned)
        OnRewardReceived.Raise(info);
    (info.Format == AdFormat::Rewarded ? Rewarded : Interstitial).OnHidden.Raise(info);
}

} // namespace cellblock
