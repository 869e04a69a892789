/*
 * Carries a tap through its checks, a short press animation and finally the callback. OnClick
 * accepts or refuses the tap, PushFeedback shrinks the object, and the completion of each tween
 * starts the next step, SpringBack and then InvokeCallback. _isPushed stays set for that whole
 * chain and keeps a second tap out. The tutorial lock and the two events are shared with other
 * buttons through ButtonEvents.
 */
#include "game/ui_framework/BaseButton.h"

#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui_framework/ButtonEvents.h"

namespace cellblock
{

namespace
{

constexpr int DEFAULT_SOUND = 1;
constexpr float PRESSED_SCALE = 0.9f;
// Shrinking and springing back take this long each, so 0.1 + 0.1 = 0.2 passes between the tap and
// the callback.
constexpr float HALF_FEEDBACK_TIME = 0.1f;

} // namespace

BaseButton& BaseButton::SetCallback(Action callback)
{
    _callback = std::move(callback);
    return *this;
}

void BaseButton::SetState(bool active)
{
    Object().SetActive(active);
}

bool BaseButton::Interactable() const
{
    return _button->Interactable && !_isPushed;
}

void BaseButton::SetInteractable(bool interactable)
{
    SetInteractableButton(interactable);
    Paint(interactable ? _interactableColors : _unInteractableColors);
    SetActive(TextAt(1), interactable);
}

void BaseButton::SetInteractableButton(bool interactable)
{
    _button->Interactable = interactable;
}

void BaseButton::SetText(int element, std::string_view text)
{
    if (Text* label = TextAt(element))
        label->SetText(text);
}

void BaseButton::SetTextColor(int element, Color color)
{
    if (Text* label = TextAt(element))
        label->SetColor(color);
}

BaseButton& BaseButton::SetSprite(const Sprite* sprite)
{
    if (_image)
        _image->SetSprite(sprite);
    return *this;
}

void BaseButton::SetColors(Color image, Color back, Color front1, Color front2)
{
    if (_image)
        _image->SetColor(image);

    const Colors colors{back, front1, front2};
    for (std::size_t i = 0; i < _layers.size(); ++i)
    {
        // The test covers alpha too, so opaque black, (0, 0, 0, 1), is applied while (0, 0, 0, 0)
        // is skipped. The main image above has no such test and takes a zero colour as well.
        if (_layers[i] && !IsZero(colors[i].ToVec4()))
            _layers[i]->SetColor(colors[i]);
    }
}

void BaseButton::MakeTutorialButton()
{
    _events->AllowedTutorialButton = this;
}

void BaseButton::OnClick()
{
    // A reference, so that clearing it below lifts the lock for the other buttons too.
    const BaseButton*& allowed = _events->AllowedTutorialButton;
    if (!Interactable() || (allowed && allowed != this))
        return;

    // Lifted before the callback runs, so a callback that locks the next tutorial button keeps its
    // lock.
    allowed = nullptr;
    PushFeedback();
    if (_clickSound == UNSET_SOUND)
        _clickSound = DEFAULT_SOUND;
    _events->ClickSoundEvent.Raise(_clickSound);
}

void BaseButton::Describe(Fields& fields)
{
    fields.Optional("_clickSound", _clickSound);
    fields.Optional("_image", _image);
    fields.Optional("_back", _layers[0]);
    fields.Optional("_front1", _layers[1]);
    fields.Optional("_front2", _layers[2]);
    fields.Optional("_interactableColorBack", _interactableColors[0]);
    fields.Optional("_interactableColorFront1", _interactableColors[1]);
    fields.Optional("_interactableColorFront2", _interactableColors[2]);
    fields.Optional("_unInteractableColorBack", _unInteractableColors[0]);
    fields.Optional("_unInteractableColorFront1", _unInteractableColors[1]);
    fields.Optional("_unInteractableColorFront2", _unInteractableColors[2]);
    fields.Optional("_texts", _texts);

    // Construct and Interactable use _button without a test, so it has to be found and checked
    // here first.
    _button = Object().GetComponent<Button>();
    fields.Check(_button != nullptr, "Button", "is missing from the object");
}

void BaseButton::Construct()
{
    _button->OnClick.Add(this, &BaseButton::OnClick);
}

void BaseButton::Paint(const Colors& colors)
{
    for (std::size_t i = 0; i < _layers.size(); ++i)
    {
        if (_layers[i])
            _layers[i]->SetColor(colors[i]);
    }
}

Text* BaseButton::TextAt(int element) const
{
    return element >= 0 && element < std::ssize(_texts) ? _texts[element] : nullptr;
}

void BaseButton::PushFeedback()
{
    _isPushed = true;
    // Stopping the old tween and going back to scale 1 makes the press start from full size.
    _visibleTween.Kill();
    Object().SetLocalScale(Vec3(1));
    _visibleTween = Tweens()
                        .Sequence(*this)
                        .Append(Tweens().Scale(Object(), Vec3(PRESSED_SCALE), HALF_FEEDBACK_TIME))
                        .SetEase(Ease::InSine)
                        .OnComplete({this, &BaseButton::SpringBack});
}

void BaseButton::SpringBack()
{
    Tweens()
        .Scale(Object(), Vec3(1), HALF_FEEDBACK_TIME)
        .SetEase(Ease::OutBack)
        .OnComplete({this, &BaseButton::InvokeCallback});
}

void BaseButton::InvokeCallback()
{
    // Cleared before the call, so the callback no longer finds the button pushed.
    _isPushed = false;
    // A copy is called, because the callback may replace or remove _callback while it runs.
    const Action callback = _callback;
    callback();
    _events->AnyButtonClickedEvent.Raise();
}

} // namespace cellblock
