#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/core/BaseView.h"
#include "game/core/GameParam.h"
#include "game/core/GameProgress.h"
#include "game/core/PointType.h"
#include "game/core/balance/BasePointConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace cellblock
{

class Animation;
class AppEventProvider;
class GameCamera;
class GameParamFactory;
class GameProgressFactory;
class GameSystem;
class InvokeSystem;
class LockPoint;
class Random;
class RankSystem;
struct BalanceConfig;
struct PointData;

/// The base of every station: its identity, its level and prices, whether it is bought, and its lock by rank.
class BasePointView : public BaseView, public IGameParam, public IGameProgress
{
public:
    struct PointPrice
    {
        int Level = 0;
        GameParamType Type = GameParamType::None;
        float Target = 0;
        float Current = 0;
        bool IsCompleted = false;
    };

    int RoomId = 1;

    /// Purchases are announced only for a station whose id is above 0.
    int PointId = -1;
    std::vector<PointPrice> Prices;

    /// Raised by every CompleteBuy, also one that restores a saved game.
    Event<BasePointView&> OnBought;

    PointType Type() const { return _type; }
    bool IsBought() const { return _isBought; }
    bool IsUnlocked() const { return _isUnlock; }
    int ID() const { return _globalId; }
    int PlaceId() const { return _placeId; }
    int Level() const { return _level; }
    int StartLevel() const { return _startLevel; }
    int Region() const { return _region; }
    const BasePointConfig* Config() const { return _config; }
    int OpenPlayerLevel() const { return _openPlayerLevel; }
    LockPoint* LockedObject() const { return _lockedObject; }
    bool ExpandIsBought() const { return !_roomExpandPoint || _roomExpandPoint->IsBought(); }
    const BasePointView* RoomExpandPoint() const { return _roomExpandPoint; }
    void SetId(int id) { _globalId = id; }
    void SetRegion(int region) { _region = region; }

    /// The configuration that the station goes by when it is handed this balance row.
    const BasePointConfig* ChooseConfig(const BasePointConfig* balanceRow) const;

    /// `config` is the balance row of the station's type, if there is one.
    virtual void SetConfig(const BasePointConfig* config);
    virtual void UpdateInfo() {}
    virtual void Play() {}
    virtual void Tick(float) {}

    /// Pays towards the current level; true when that completes the purchase.
    virtual bool Buy(GameParamType type, float value);
    virtual void CompleteBuy(bool byPlayer);
    virtual void Block() {}
    virtual void ShowLockedObject();
    virtual void HideLockedObject();

    bool PriceReached(int level) const;
    bool PriceReached() const;
    bool IsCap(int level) const;

    /// What has been paid of the current level's first price.
    int GetRemainingMoney() const;
    std::string GetPriceText(int level) const;
    std::string GetPriceText() const;
    void LoadSave(const PointData& data);

    void Describe(Fields& fields) override;

    /// Drops the station's timers and its subscriptions to the rank and to the zones under it.
    void OnDestruct() override;

protected:
    PointPrice* FirstPriceOfLevel();
    void AnnouncePurchase(const BasePointView& reported);
    void PlayAnimation();

    /// A paused timer of this station that calls `completed`.
    GameProgress& CreateTimer(GameParamType type, float target, bool looped, Action completed);

    /// Makes the row's parameters the station's own.
    void CreateParams(const PointLevelConfig& row);
    float GetParamValue(GameParamType type);

    /// The row for a level; null if there is none.
    static const PointLevelConfig* FindRow(const BasePointConfig* config, int level);
    static const PointLevelConfig* FirstRow(const BasePointConfig* config);
    static float ValueOf(const PointLevelConfig* row, GameParamType type, float fallback);

    Inject<BalanceConfig> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<InvokeSystem> _invokes{this};
    Inject<Random> _random{this};
    bool _isBought = false;

private:
    void FillUpgradePrices(const BasePointConfig& config);
    void OnRankSystemInit();
    void OnLevelIncreased(int level);

    int _globalId = 0;
    PointType _type = PointType::None;
    int _startLevel = 1;
    int _placeId = 0;
    int _openPlayerLevel = 0;
    Animation* _animation = nullptr;
    LockPoint* _lockedObject = nullptr;
    SceneObject* _unlockCameraPoint = nullptr;
    BasePointView* _roomExpandPoint = nullptr;

    /// Takes the place of the balance row, where the content gives one.
    std::optional<BasePointConfig> _localConfig;

    Inject<GameProgressFactory> _progresses{this};
    Inject<GameParamFactory> _params{this};
    Inject<RankSystem> _rankSystem{this};
    const BasePointConfig* _config = nullptr;
    int _level = 0;
    int _region = 0;
    bool _isUnlock = false;
};

} // namespace cellblock
