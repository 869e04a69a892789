#pragma once

#include "game/core/ITickableSystem.h"
#include "game/stations/items/IStorage.h"
#include "game/ui_framework/IPlayerStatus.h"
#include "game/units/base/BaseUnitView.h"
#include "game/units/base/IPrisonerOwner.h"
#include "game/units/base/IUnitOwner.h"

#include <vector>

namespace cellblock
{

class AIUnit;
class Boost;
class BoostSystem;
class CollectableItem;
class CollectableItemsFactory;
class LevelSystem;
class ParticleSystem;
class RankSystem;
class RigidBody;
class SphereCollider;
class UnitFactory;

/// What changes about the player's look from a rank on.
struct ObjectsList
{
    int Level = 0;
    std::vector<SceneObject*> DisableObjects;
    std::vector<SceneObject*> EnableObjects;

    void Describe(Fields& fields);
};

/// The character that the player steers. He carries items and leads prisoners.
class PlayerView final : public BaseUnitView,
                         public IStorage,
                         public ITickableSystem,
                         public IPlayerStatus,
                         public IUnitOwner,
                         public IPrisonerOwner
{
public:
    /// He is 1.14 times a person, who is about 0.45 tall with hips at 0.125. What is drawn lower than his knee he steps
    /// over; what is drawn higher must stop him where it is drawn.
    static constexpr float HEIGHT = 0.51f;
    static constexpr float KNEE_HEIGHT = 0.07f;

    /// Raised in every frame in which the joystick rests and input is not blocked.
    Event<> OnPlayerStop;

    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::Policeman; }
    float MoveSpeed() const override { return _moveSpeed; }

    /// How many items he can carry.
    float Capacity() const { return _capacity; }
    bool CriminalIsFull() const override;
    bool ItemIsFull() const override;
    Vec3 PlayerPosition() const override;

    /// Whether he stands in a zone in which he can pay.
    bool IsPlayerEnter() const { return _isPlayerEnter; }
    void SetIsPlayerEnterFlag(bool inside) { _isPlayerEnter = inside; }

    /// Walks along a direction of the screen; a zero direction stands still and raises OnPlayerStop.
    void MoveUnit(Vec2 direction);

    /// Stands still without raising anything.
    void Stop();
    void SetPosition(Vec3 position);
    void Tick(float deltaTime) override;

    /// Does nothing for a parameter that he does not have.
    void ChangeParamValue(GameParamType type, float value);

    /// Tweens a float of the animator, unless it is on its way to that value already.
    void ChangeAnimatorFloat(AnimationFloat type, float value);
    void EnableWeapon(bool enabled);
    void PlayGetMoneyParticle();
    void ActivateVisual();
    void DeactivateVisual();

    void SaveRoom1Criminals();
    const std::vector<AIUnit*>& LoadRoom1Criminals() const { return _room1CriminalsList; }

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnDestruct() override;

private:
    void OnLevelLoaded();
    void ApplyNewParamValue(GameParamType type);
    float ValueOf(GameParamType type) const;
    void Walk(Vec2 direction);
    void OnTransferStart(CollectableItem& item, IStorage* from, IStorage* to);
    void OnTransferEnd(CollectableItem& item, IStorage* from, IStorage* to);
    void CountCarried(int change);
    static void SetCarried(CollectableItem& item, bool isCarried);
    void KeepCarriedInSight();
    void BoostStateChanged(Boost& boost);
    void OnRankReady();
    void LevelChange(int level);

    SceneObject* _visual = nullptr;
    SphereCollider* _collectCollider = nullptr;
    ParticleSystem* _getMoneyParticle = nullptr;
    SceneObject* _weapon = nullptr;
    SceneObject* _boostSpeedVFX = nullptr;
    ParticleSystem* _levelUpVFX = nullptr;
    std::vector<ObjectsList> _visualByRanks;
    RigidBody* _rigidbody = nullptr;

    Inject<LevelSystem> _levels{this};
    Inject<BoostSystem> _boosts{this};
    Inject<RankSystem> _rankSystem{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<UnitFactory> _unitFactory{this};

    GameParam* _criminalCapacity = nullptr;
    Quat _cameraRotation = NO_ROTATION;

    /// Where his hands hold what he carries, from him as he faces.
    Vec3 _handsPlace;
    Vec3 _walkDirection;
    float _moveSpeed = 0;
    float _capacity = 0;
    int _itemCount = 0;
    float _lastMoveValue = 0;
    float _lastHandValue = 0;
    Tween _moveTween;
    bool _isPlayerEnter = false;
    std::vector<AIUnit*> _room1CriminalsList;
};

} // namespace cellblock
