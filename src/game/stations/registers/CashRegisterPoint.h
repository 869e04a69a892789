#pragma once

#include "game/core/SoftReceivedPlace.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/IAIUnitPoint.h"
#include "game/stations/base/IBuyElement.h"

namespace cellblock
{

class AIPoliceSystem;
class BoostSystem;
class CameraLook;
class CollectableItemsFactory;
class GameFlags;
class InteractiveView;
class PlayerArrow;
class PlayerView;
class PointStorageView;
class UIFactory;
class UpgradePlayerSystem;

/// Where units queue, are served by the player or a cashier, and pay onto a pile that the player collects.
class CashRegisterPoint final : public BasePointView, public IAIUnitPoint, public IBuyElement
{
public:
    /// Raised at every turn of serving while someone holds the head place.
    Event<> OnServe;

    /// The paced collection has ended.
    Event<> StopCollectMoney;

    /// The units that hold a place, in booking order.
    std::vector<BaseUnitView*> Prisoners;

    /// A collection is in progress.
    bool CollectMoney = false;

    /// The queue, head first.
    const std::vector<AIUnitStayPoint*>& PrisonerStayPoints() const { return _prisonerStayPoints; }

    /// The money pile.
    PointStorageView& Storage() const { return *_storage; }
    SceneObject& AIPoint() const { return *_aiPoint; }
    SceneObject& RewardCasePoint() const { return *_rewardCasePoint; }
    InteractiveView& ServiceZone() const { return *_interactiveView; }
    InteractiveView& PileZone() const { return *_moneyInteractive; }
    int MaxSoft() const { return _maxSoft; }

    /// The pieces paid since the last collection, also those the pile is too small to show.
    int CashCount() const { return _cashCount; }

    /// Whether the player stands on the pile.
    bool PlayerEnter() const { return _playerEnter; }
    bool HasCashier() const { return _cashierEnter; }

    AIUnitStayPoint* GetFirstFreePoint() const;
    float GetIncomeMultiplier() const;

    /// One piece jumps onto the pile.
    void ReceivePiece(Vec3 from);

    /// Credits the whole pile, if the player stands on it.
    void GetReward();

    /// Credits the pile piece by piece.
    void StartCollectMoney();
    void LaunchCameraLook();
    void SpawnCashier();

    Vec3 GetPosition() const override;
    AIUnitStayPoint* GetFreeAIUnitStayPoint() override;
    int PlaceId() const override { return BasePointView::PlaceId(); }

    using BasePointView::Buy;
    void Buy() override;
    void Block() override;
    void Restore() override { Buy(); }

    void SetConfig(const BasePointConfig* config) override;
    void Describe(Fields& fields) override;
    void OnDestruct() override;

private:
    void ConnectQueue();
    void Replace();
    void SpawnItem();
    void OnServiceEnter(Collider& other);
    void OnServiceExit(Collider& other);
    void OnPlayerComes();
    void OnPlayerGoes();
    void StartServing();
    void OnGiveItem();
    bool MoveItemToPrisoner(BaseUnitView& unit);
    void ShowServeIndicator();
    void OnPileEnter();
    void FlyPileToPlayer();
    void Credit(float amount, int icons, Vec3 from);
    void CollectNextPiece();

    SceneObject* _aiPoint = nullptr;
    InteractiveView* _interactiveView = nullptr;
    InteractiveView* _moneyInteractive = nullptr;
    PointStorageView* _storage = nullptr;
    PointStorageView* _itemStorage = nullptr;
    int _maxSoft = 0;
    SceneObject* _rewardCasePoint = nullptr;
    CameraLook* _cameraLook = nullptr;
    SoftReceivedPlace _softReceivedPlace = SoftReceivedPlace::none;
    GameParamType _incomeRelatedParam = GameParamType::Room1Income;
    SceneObject* _servMoneyVFX = nullptr;

    Inject<CollectableItemsFactory> _items{this};
    Inject<PlayerView> _player{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<AIPoliceSystem> _aiPoliceSystem{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<GameFlags> _flags{this};
    Inject<BoostSystem> _boosts{this};
    Inject<UpgradePlayerSystem> _upgrades{this};

    std::vector<AIUnitStayPoint*> _prisonerStayPoints;
    GameProgress* _progressGives = nullptr;
    GameProgress* _checkServeIndicator = nullptr;
    int _cashCount = 0;
    bool _playerEnter = false;
    bool _playerCashRegisterEnter = false;
    bool _cashierEnter = false;
};

} // namespace cellblock
