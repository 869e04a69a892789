#pragma once

#include "game/core/UnitSkinType.h"
#include "game/stations/base/PayingPoint.h"
#include "game/units/base/IUnitOwner.h"

#include <utility>

namespace cellblock
{

class AIUnit;
class Bubble;
class CameraLook;
class GameFlags;
class IHaptics;
class PrettyPrint;
class PrisonerSeatView;
class TargetArrow;
class UIFactory;
class UnitFactory;

enum class CellSide
{
    None,
    Left,
    Right,
};

/// Why a bought cell does not take a prisoner who is led to it.
enum class CellRefusal
{
    None,
    NotHisKind,
    Full,
};

/// A cell: it takes in the prisoners that are led to it, counts them, and lets the player calm an angry one.
class BasePrisonCell : public PayingPoint, public IUnitOwner
{
public:
    /// A seat became free, or the cell was bought.
    Event<BasePrisonCell&> OnFree;
    Event<> OnFull;
    Event<BasePrisonCell&> AggressiveEventStart;
    Event<BasePrisonCell&> AggressiveEventStop;

    bool IsFirstPoint = false;
    bool IsEnableOnStart = false;
    bool IsExpandArea = false;

    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::CellPoint; }
    bool HaveEmptyPlace() const { return _prisonerCount < _maxPrisoners; }
    int EmptyPlace() const { return _maxPrisoners - _prisonerCount; }
    int PrisonerCount() const { return _prisonerCount; }
    const std::vector<UnitSkinType>& UnitSkins() const { return _unitSkins; }
    bool Accepts(UnitSkinType skin) const;

    /// Whether it would take a prisoner of this kind now, and if not, why.
    CellRefusal RefusalOf(UnitSkinType skin) const;
    bool Takes(UnitSkinType skin) const { return IsBought() && RefusalOf(skin) == CellRefusal::None; }

    /// What its bubble says to the player who stands at its entry with prisoners it left with him.
    CellRefusal ShownRefusal() const { return _shownRefusal; }

    /// The bought cell nearest to the place that takes a prisoner of this kind; without one, the nearest bought cell of
    /// his kind, which is full; null if there is none.
    static BasePrisonCell* FindFor(const PointsFactory& points, UnitSkinType skin, Vec3 near);
    const std::vector<PrisonerSeatView*>& Seats() const { return _seatView; }
    PrisonerSeatView* GetFreeSeat() const;
    SceneObject& AIPoint() const { return *_aiPoint; }
    SceneObject& AggressivePoint() const { return *_aggressivePoint; }
    InteractiveView& EntryZone() const { return *_prisonerEnterView; }

    /// The bars that close the cell once it is in use; they start switched off.
    const std::vector<Collider*>& BlockColliders() const { return _blockColliderList; }

    /// Where one stands to calm the prisoner.
    SceneObject& GetAggressiveInteractivePoint() const;

    /// The place id of the register that its prisoners pay at.
    int CashierPointId() const { return _cashierPointId; }

    /// How many more prisoners may arrive once the player has bought this cell.
    virtual int WaitingPlacesAdded() const { return 0; }

    /// The free seats and all seats.
    std::pair<int, int> GetFillProgress() const;

    /// Puts in those of the player's followers that it accepts; true if it then holds anyone.
    bool TryPutCriminal(IUnitOwner& owner);
    std::vector<AIUnit*> TryPutCriminalFromPolice(IUnitOwner& owner);

    /// Counts a prisoner who took a seat without being put in.
    void CountPrisoner();

    /// The angry prisoner.
    AIUnit* CurrentPrisoner() const { return _currentUnit; }
    void SetCurrentPrisoner(AIUnit* unit) { _currentUnit = unit; }
    void SetPlayerEnter(bool inside) { _playerEnter = inside; }
    void SetBlockCollision(bool blocked) { _blockCollision = blocked; }
    void StartAggressiveEvent();
    void StopAggressiveEvent();
    void CalmPrisoner();
    void EnableIcon();
    void DisableIcon();
    void EnableCircle();
    void DisableCircle();
    void EnableBlockCollider(bool enabled);
    void LaunchCameraLook();
    void HideArrow();

    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Describe(Fields& fields) override;
    void OnDestruct() override;

protected:
    CellSide _cellSide = CellSide::None;

private:
    void ConnectZones();
    void AddWaitingPlaces();
    void Open(bool byPlayer);
    void CheckFull();
    void ShowRefusal(CellRefusal refusal);
    void OnFreePlace();
    void OnEntryEnter();
    void OnEntryExit(Collider& other);
    void OnAggressiveEnter();
    void OnAggressiveExit();
    void StartHitAnim();
    void StopHitAnim();

    SceneObject* _aiPoint = nullptr;
    InteractiveView* _prisonerEnterView = nullptr;
    std::vector<UnitSkinType> _unitSkins;
    SceneObject* _roomAssets = nullptr;
    std::vector<InteractiveView*> _nextInteractiveView;
    std::vector<SceneObject*> _prisonIcon;
    SceneObject* _aggressivePoint = nullptr;
    std::vector<Collider*> _blockColliderList;
    InteractiveView* _aggressiveInteractive = nullptr;
    SceneObject* _icon = nullptr;
    SceneObject* _circle = nullptr;
    CameraLook* _cameraLook = nullptr;
    int _cashierPointId = 0;

    Inject<UnitFactory> _units{this};
    Inject<GameFlags> _flags{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<IHaptics> _haptics{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<PrettyPrint> _print{this};

    std::vector<PrisonerSeatView*> _seatView;
    AIUnit* _currentUnit = nullptr;
    GameProgress* _animProgress = nullptr;
    int _prisonerCount = 0;
    int _maxPrisoners = 0;
    bool _blockCollision = false;
    Bubble* _refusalBubble = nullptr;
    CellRefusal _shownRefusal = CellRefusal::None;

    /// The player is in the aggression zone and has not hit yet.
    bool _mayHit = false;
};

} // namespace cellblock
