#pragma once

#include "engine/container/Injectable.h"
#include "sdk/IAdMediation.h"

#include <optional>
#include <vector>

namespace cellblock
{

class AdCard;

/// Stands in for the advertisement mediation. An advertisement is a plain card, and the game stands still behind it.
class StandInAds final : public Injectable, public IAdMediation
{
public:
    /// Seconds for which a rewarded advertisement must stay open.
    static constexpr float REWARD_TIME = 3;

    StandInAds(Container& container, std::vector<AdFormat> inStock);

    AdCard& Card() const { return _card; }

    /// The advertisement that covers the game, if any.
    std::optional<AdFormat> Showing() const { return _showing; }
    bool IsRewardEarned() const { return _showing == AdFormat::Rewarded && SecondsShown() >= REWARD_TIME; }

    void Initialize(std::string_view sdkKey) override;
    void Load(AdFormat, std::string_view) override {}
    bool IsReady(AdFormat format, std::string_view unitId) const override;
    void Show(AdFormat format, std::string_view unitId, std::string_view placement) override;
    void Hide(AdFormat format, std::string_view unitId) override;
    void ShowDebugger() override;

private:
    bool IsInStock(AdFormat format) const;
    float SecondsShown() const;
    void Redraw();
    void Close();

    std::vector<AdFormat> _inStock;
    AdCard& _card;
    std::optional<AdFormat> _showing;
    double _shownAt = 0;
};

} // namespace cellblock
