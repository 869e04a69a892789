/*
 * Turns the physics trigger of a zone into events for its owner and switches the zone's visible
 * parts. An entry or exit is first raised with its collider and then, for the player's layer,
 * again without one and with an outline animation. Text, outline, image, collider and animations
 * are optional, so the methods that call into them test the pointer first. Describe must run
 * before use, since it fills these pointers.
 */
#include "game/stations/base/InteractiveView.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/ui_framework/FxFactory.h"

namespace cellblock
{

namespace
{

constexpr float CONFETTI_TIME = 1.5f;

} // namespace

bool IsPlayer(const Collider& collider)
{
    return collider.Layer() == GameLayers::PLAYER_LAYER;
}

// A new event in this class needs its own line here, or a listener stays subscribed to it.
void InteractiveView::Unsubscribe(const Tracked& listener)
{
    OnZoneEnterAction.RemoveAll(&listener);
    OnZoneExitAction.RemoveAll(&listener);
    OnInteractiveDisable.RemoveAll(&listener);
    OnPlayerEnter.RemoveAll(&listener);
    OnPlayerExit.RemoveAll(&listener);
}

void InteractiveView::SetText(std::string_view text)
{
    if (_text)
        _text->SetText(text);
}

void InteractiveView::Show()
{
    SetActive(_text, true);
    SetActive(_outline, true);
    ActivateCollider();
}

void InteractiveView::Hide()
{
    SetActive(_text, false);
    SetActive(_outline, false);
    DeactivateCollider();
}

void InteractiveView::ActivateCollider()
{
    if (_collider)
        _collider->SetEnabled(true);
}

void InteractiveView::DeactivateCollider()
{
    if (_collider)
        _collider->SetEnabled(false);
}

void InteractiveView::HidePointImage()
{
    SetActive(_pointImage, false);
}

void InteractiveView::ActivateOutlineBody()
{
    SetActive(_outlineBodyAnimation, true);
}

void InteractiveView::DeactivateOutlineBody()
{
    SetActive(_outlineBodyAnimation, false);
}

void InteractiveView::ResetOutlineBodyScale()
{
    if (_outlineBodyAnimation)
        _outlineBodyAnimation->Object().SetLocalScale(Vec3(1));
}

void InteractiveView::PlayAnimation()
{
    if (_animation)
        _animation->Play();
}

void InteractiveView::StopAnimation()
{
    if (_animation)
    {
        _animation->Stop();
        _animation->Rewind();
    }
    // The scale goes back to 1 even when the zone has no animation.
    Object().SetLocalScale(Vec3(1));
}

void InteractiveView::PlayVfx()
{
    _fxFactory->PlayFx(FXType::Confetti, CONFETTI_TIME, _particlePoint->Position());
}

void InteractiveView::Describe(Fields& fields)
{
    // Defaults go in before the fields are read: confetti at the zone's own object, and the
    // collider on that object. An optional field can then replace them.
    _particlePoint = &Object();
    _collider = Object().GetComponent<Collider>();
    fields.Optional("_text", _text);
    fields.Optional("_outline", _outline);
    fields.Optional("_pointImage", _pointImage);
    fields.Optional("_particlePoint", _particlePoint);
    fields.Optional("_collider", _collider);
    fields.Optional("_animation", _animation);
    fields.Optional("_outlineBodyAnimation", _outlineBodyAnimation);
    // PlayVfx uses the pointer without a test, so a field that names nothing has to be caught
    // here.
    fields.Check(_particlePoint, "_particlePoint", "must name an object");
}

void InteractiveView::OnTriggerEnter(Collider& other)
{
    // Listeners to this event get colliders of other layers too and must sort them out themselves.
    OnZoneEnterAction.Raise(other);
    if (!IsPlayer(other))
        return;

    OnPlayerEnter.Raise();
    if (_outlineBodyAnimation)
        _outlineBodyAnimation->Play("Increase");
}

void InteractiveView::OnTriggerExit(Collider& other)
{
    OnZoneExitAction.Raise(other);
    if (!IsPlayer(other))
        return;

    OnPlayerExit.Raise();
    if (_outlineBodyAnimation)
        _outlineBodyAnimation->Play("Decrease");
}

void InteractiveView::OnDisable()
{
    OnInteractiveDisable.Raise();
}

} // namespace cellblock
