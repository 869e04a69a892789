#pragma once

#include "game/stations/base/PayingPoint.h"

namespace cellblock
{

class IBuyElement;
class LevelSystem;
class ParticleSystem;
class Text;

/// A zone whose purchase switches on the registers and queue places under it. The trigger is on its own object.
class BuyPointView final : public PayingPoint
{
public:
    BuyPointView() : PayingPoint({.WhenShort = PaymentRules::Shortfall::PayOne, .OneRunAtATime = false}) {}

    SceneObject& PayZone() const override { return Object(); }
    void SetConfig(const BasePointConfig* config) override;
    void UpdateInfo() override;
    void CompleteBuy(bool byPlayer) override;
    void Block() override { BlockAll(); }

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestruct() override;

private:
    void OnStartSession();
    void BuyAll();
    void RestoreAll();
    void BlockAll();

    SceneObject* _buyBody = nullptr;
    Text* _text = nullptr;
    Animation* _showAnimation = nullptr;
    ParticleSystem* _buyVfx = nullptr;
    Inject<LevelSystem> _levels{this};
    std::vector<IBuyElement*> _buyElements;
};

} // namespace cellblock
