#pragma once

#include "game/stations/garage/DeliveryPoint.h"

namespace cellblock
{

class SWATMissionData;
class SWATMissionsSystem;
class TargetArrow;
class WindowsSystem;

/// The bay to which the SWAT van brings its missions, and where the player equips it.
class SWATPoint final : public DeliveryPoint
{
public:
    SWATPoint() : DeliveryPoint({.WhenShort = PaymentRules::Shortfall::PayOne, .OneRunAtATime = false}) {}

    /// Replaces the order with one for some of each of the van's two supplies.
    void GetResources();

    /// Completes the order at once, whatever the storage holds.
    void PlaceItem(IStorage&) { CompleteOrder(); }
    void CompleteCycle() { ShowBubble(); }

    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Describe(Fields& fields) override;
    void OnDestruct() override;

private:
    void SpendResources() override;
    void BeforeInstalment() override { StopSpendMoneyProgress(); }
    void OnZoneEnter();
    void OnZoneExit();
    void OnMissionCreated(SWATMissionData& mission);
    void OnCarTargetReached();
    void CompleteOrder();
    void OnMissionRemove();

    SceneObject* _cameraLookPoint = nullptr;
    SceneObject* _characters = nullptr;
    Inject<SWATMissionsSystem> _missions{this};
    Inject<WindowsSystem> _windows{this};
    Inject<TargetArrow> _targetArrow{this};
    GameProgress* _spendTimer = nullptr;
};

} // namespace cellblock
