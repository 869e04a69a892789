#pragma once

#include "engine/base/Event.h"
#include "game/core/BaseView.h"

#include <string_view>

namespace cellblock
{

class Animation;
class FxFactory;
class Text;

/// Whether a collider is the player's body.
bool IsPlayer(const Collider& collider);

/// The trigger zone and floor marker of a station or a unit. It tells its owner who comes and goes, and shows a price
/// or a state.
class InteractiveView : public BaseView
{
public:
    Event<Collider&> OnZoneEnterAction;
    Event<Collider&> OnZoneExitAction;
    Event<> OnInteractiveDisable;

    /// The two events above, for the player's body alone.
    Event<> OnPlayerEnter;
    Event<> OnPlayerExit;

    /// Takes a listener off all of the zone's events.
    void Unsubscribe(const Tracked& listener);

    void SetText(std::string_view text);

    /// Switch the text, the outline and the collider; the object stays as it is.
    void Show();
    void Hide();

    void ActivateCollider();
    void DeactivateCollider();
    void HidePointImage();
    void ActivateOutlineBody();
    void DeactivateOutlineBody();
    void ResetOutlineBodyScale();
    void PlayAnimation();
    void StopAnimation();

    /// The confetti of a purchase.
    void PlayVfx();

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    Text* _text = nullptr;
    SceneObject* _outline = nullptr;
    SceneObject* _pointImage = nullptr;
    SceneObject* _particlePoint = nullptr;
    Collider* _collider = nullptr;
    Animation* _animation = nullptr;
    Animation* _outlineBodyAnimation = nullptr;
    Inject<FxFactory> _fxFactory{this};
};

} // namespace cellblock
