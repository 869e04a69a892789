#pragma once

#include "game/stations/garage/DeliveryPoint.h"

#include <array>

namespace cellblock
{

class AICarPoliceman;
class FxFactory;
class InterRepeatSystem;
class ProgressBarView;

/// A police car that orders resources, goes on patrol once it has them, and whose policeman then pays at the register.
class PoliceCarPoint final : public DeliveryPoint
{
public:
    /// What an order may ask for.
    static constexpr std::array SUPPLIES{GameParamType::Res1, GameParamType::Res2, GameParamType::Res4};

    Event<PoliceCarPoint&> OrderComplete;

    /// A new order was posted.
    Event<PoliceCarPoint&> CycleComplete;

    bool HasOrder() const { return _hasOrder; }

    /// Seconds that the car is away with an order.
    float PointTimer() const { return _pointTimer; }
    bool AwaitClerk() const { return _awaitClerk; }
    void SetAwaitClerk(bool awaited) { _awaitClerk = awaited; }
    AICarPoliceman& Cop() const { return *_cop; }

    /// A clerk's delivery.
    void PlaceItem(IStorage& storage, GameParamType itemType);

    /// Replaces the order with the tutorial's.
    void GetNeedResources(GameParamType type, int count);

    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Tick(float deltaTime) override;
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnDestruct() override;

private:
    void SpendResources() override;
    void GetResources();
    void PostOrder();
    void CompleteOrder();
    void SetTripTime(float seconds);
    void Depart();
    void ShowProgressBar();
    void UpdateBarText();
    void OnCarTargetReached();
    void OnCarReturned();
    void HideProgressBar();
    void CopExit();
    void ShowCop(bool shown);
    void CompleteCycle();
    void TrashTutorChecker();
    bool IsAnythingCarriedWanted() const;

    AICarPoliceman* _cop = nullptr;
    SceneObject* _copPosition = nullptr;
    SceneObject* _progressBarPosition = nullptr;
    float _pointTimer = 16;

    Inject<FxFactory> _fxFactory{this};
    Inject<InterRepeatSystem> _interRepeatSystem{this};
    GameProgress* _progressIncome = nullptr;
    ProgressBarView* _progressBar = nullptr;
    bool _isInService = false;
    bool _hasOrder = false;
    bool _awaitClerk = false;
};

} // namespace cellblock
