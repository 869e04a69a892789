#pragma once

#include "game/stations/base/PayingPoint.h"

namespace cellblock
{

/// A purchase that only changes the scenery.
class NewAreaView final : public PayingPoint
{
public:
    /// The scenery once bought, and before.
    SceneObject* Body() const { return _body; }
    SceneObject* PreBuy() const { return _preBuy; }

    void SetConfig(const BasePointConfig* config) override;
    void UpdateInfo() override;
    void CompleteBuy(bool byPlayer) override;
    void Describe(Fields& fields) override;

private:
    SceneObject* _body = nullptr;
    SceneObject* _preBuy = nullptr;
    Animation* _buyAnimation = nullptr;
};

} // namespace cellblock
