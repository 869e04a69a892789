/*
 * Declares the paying point that opens a room, with the scene objects it swaps and the points it
 * leads on to. The area type, set in the scene data, decides which flags, seats, tutorial and
 * prisoner counts the purchase affects.
 */
#pragma once

#include "game/stations/base/PayingPoint.h"

namespace cellblock
{

class CameraLook;
class ConvictedSeatView;
class GameFlags;
class ParticleSystem;
class SceneData;
class TutorialSystem;

// Selects the branches in StartRoom and RaiseAggressiveCap, so a new value does nothing there
// until it gets a branch of its own. JudicialRoom is the one that uses the Room3 names.
enum class AreaPointType
{
    None,
    ExpandRoom,
    Room2,
    JudicialRoom,
    Room4,
};

/// The purchase that opens a room.
class NewAreaPoint final : public PayingPoint
{
public:
    AreaPointType GetAreaPointType() const { return _areaPointType; }
    SceneObject* Room() const { return _activateWhenBuy; }

    /// What stands in the room's place until it is bought.
    SceneObject* Roof() const { return _deactivateWhenBuy; }
    // Null where the scene sets no camera look, as the field is optional.
    CameraLook* CamLook() const { return _cameraLook; }
    const std::vector<ConvictedSeatView*>& Seats() const { return _seats; }

    /// Makes the area payable, whatever the rank.
    void ShowPrice() { HideLockedObject(); }
    void EnableCollider(bool enabled);

    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Block() override;
    void ShowLockedObject() override;
    void Describe(Fields& fields) override;

private:
    void ShowRoom(bool isOpen);
    void StartRoom();
    void RaiseAggressiveCap();

    AreaPointType _areaPointType = AreaPointType::None;
    SceneObject* _deactivateWhenBuy = nullptr;
    SceneObject* _activateWhenBuy = nullptr;
    ParticleSystem* _particle = nullptr;
    std::vector<InteractiveView*> _nextInteractiveView;
    Collider* _doorCollider = nullptr;
    std::vector<ConvictedSeatView*> _seats;
    // The area made payable by this purchase, or null at the end of a chain.
    NewAreaPoint* _newAreaPoint = nullptr;
    CameraLook* _cameraLook = nullptr;

    Inject<GameFlags> _flags{this};
    Inject<TutorialSystem> _tutorial{this};
    Inject<SceneData> _sceneData{this};
};

} // namespace cellblock
