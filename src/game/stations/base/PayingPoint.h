#pragma once

#include "game/stations/base/BasePointView.h"

namespace cellblock
{

class InteractiveView;
class PlayerView;
class PointStorageView;
class PointsFactory;

/// The ways in which stations differ in taking money.
struct PaymentRules
{
    enum class Instalments
    {
        /// A share of the price, or one by one for a small price.
        Share,

        /// The same few coins whatever the price.
        Fixed,
    };

    enum class Shortfall
    {
        PayAllThereIs,
        PayOne,
        Stop,
    };

    Instalments Size = Instalments::Share;
    Shortfall WhenShort = Shortfall::PayAllThereIs;
    bool OneRunAtATime = true;
};

/// A station that is paid for in instalments while the player stands in its zone. The waits between instalments are
/// real time.
class PayingPoint : public BasePointView
{
public:
    /// Where the player stands to pay.
    virtual SceneObject& PayZone() const;

    /// Starts a run of instalments, which ends by itself.
    void SpendCurrency();

    /// The instalment as a share of a price, but no more than the `delta` that is missing.
    float GetPercentValue(float targetValue, float delta) const;

    /// The instalment in fixed steps. What is left below one step goes down to a round ten first.
    float SetSpendCurrenValue(float delta) const;

    void UpdateInfo() override;
    void CompleteBuy(bool byPlayer) override;
    void OnDestruct() override;

protected:
    explicit PayingPoint(PaymentRules rules = {}) : _rules(rules) {}

    /// Makes a player who stops in the zone pay, until the station is bought.
    void PayWhenPlayerStops();
    void OnPayZoneEnter();
    void OnPayZoneExit();
    void SetPlayerInside(bool inside);

    /// A timer that, once played, waits a moment and then starts paying.
    GameProgress& CreateSpendTimer(GameParamType type);
    void StopSpendMoneyProgress();

    /// Takes price and frame off the floor, with confetti if the player has just paid.
    void RetirePayZone(bool byPlayer);
    void ShowNextPoints(const std::vector<InteractiveView*>& zones);

    virtual bool IsPlayerInside() const { return _playerEnter; }
    virtual void BeforeInstalment() {}

    InteractiveView* _payZone = nullptr;
    PointStorageView* _payStorage = nullptr;
    Inject<PlayerView> _player{this};
    Inject<PointsFactory> _points{this};
    bool _playerEnter = false;

private:
    void AwaitInstalment(std::size_t price, float lastWait);

    /// False when the run is over.
    bool PayInstalment(std::size_t price);
    int InstalmentFor(const PointPrice& price) const;
    int Affordable(int instalment) const;

    PaymentRules _rules;
    GameProgress* _spendMoneyProgress = nullptr;
    bool _isCollect = false;
};

} // namespace cellblock
