#pragma once

#include "game/stations/base/PayingPoint.h"
#include "game/ui_framework/IAnimationEventsListener.h"
#include "game/units/base/IUnitOwner.h"

#include <array>

namespace cellblock
{

class AIUnit;
class AnimationEventsSender;
class Animator;
class Bubble;
class CollectableItem;
class CollectableItemsFactory;
class ConvictedSeatView;
class IStorage;
class InterRepeatSystem;
class ParticleSystem;
class UIFactory;
class UnitFactory;

/// The judge. He hears one convict at a time, and asks for one resource before he gives the verdict.
class JudgePoint final : public PayingPoint, public IUnitOwner, public IAnimationEventsListener
{
public:
    /// What the judge may ask for during a judgement.
    static constexpr std::array EXHIBITS{GameParamType::Res3, GameParamType::Res5};

    Event<JudgePoint&> OnFree;
    Event<> OnFull;
    Event<> OnGotItem;

    bool IsFirstPoint = false;
    bool IsEnableOnStart = false;

    /// The errand for the resource is open to an assistant, who clears this when he sets off.
    bool IsCanCame = true;

    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::SeatPoint; }
    bool HaveEmptyPlace() const { return _prisonerCount < _maxPrisoners; }
    int EmptyPlace() const { return _maxPrisoners - _prisonerCount; }
    int PrisonerCount() const { return _prisonerCount; }
    const std::vector<ConvictedSeatView*>& Seats() const { return _seatView; }
    ConvictedSeatView* GetFreeSeat() const;

    /// Whether he waits for the resource that ItemStorage names.
    bool CanSpendResource() const { return _canSpendResource; }
    PointStorageView& ItemStorage() const { return *_itemStorage; }
    SceneObject& PutResourcePoint() const { return *_putResourcePoint; }
    InteractiveView& PrisonerZone() const { return *_prisonerEnterView; }
    InteractiveView& ItemZone() const { return *_itemInteractiveView; }

    /// Takes the first convict who follows the player.
    bool TryPutCriminal();
    AIUnit* TryPutCriminalFromPolice(IUnitOwner& owner);

    /// Picks a resource, shows it in his bubble, and waits for it.
    void RequestResource();
    void HideBubble();
    bool PlaceItem(IStorage& storage, GameParamType itemType);

    void ExecuteEvent(AnimationEventType event) override;
    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Describe(Fields& fields) override;
    void OnDestruct() override;

private:
    void ConnectZones();
    void Open(bool byPlayer);
    void Hear(AIUnit* convict);
    void StopListeningTo(AIUnit& convict);
    void SetJudgeResource();
    void ShowBubble();
    void OnPrisonerZoneEnter();
    void OnPrisonerZoneExit(Collider& other);
    void OnItemZoneEnter();
    void OnItemArrived(CollectableItem& item, IStorage* from, IStorage* to);
    void OnFreePlace();
    void PlayJudgeAnimation();
    void PlayEffects(AIUnit& convict);

    InteractiveView* _prisonerEnterView = nullptr;
    InteractiveView* _itemInteractiveView = nullptr;
    PointStorageView* _itemStorage = nullptr;
    SceneObject* _roomAssets = nullptr;
    std::vector<InteractiveView*> _nextInteractiveView;
    Animator* _judgeAnimator = nullptr;

    /// For the verdicts Convicted and Justified, in that order.
    std::vector<ParticleSystem*> _effects;
    std::vector<SceneObject*> _prisonIcon;
    SceneObject* _hammer = nullptr;
    SceneObject* _handHammer = nullptr;
    AnimationEventsSender* _animationEventsSender = nullptr;
    SceneObject* _bubblePos = nullptr;
    SceneObject* _putResourcePoint = nullptr;

    Inject<UnitFactory> _units{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<InterRepeatSystem> _interRepeatSystem{this};

    std::vector<ConvictedSeatView*> _seatView;
    AIUnit* _currentUnit = nullptr;
    Bubble* _bubble = nullptr;
    int _prisonerCount = 0;
    int _maxPrisoners = 1;
    bool _canSpendResource = false;
};

} // namespace cellblock
