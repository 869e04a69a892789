/*
 * Runs a toast on two tweens: a sequence started by Reinitialize that lifts and fades it, and a
 * separate one for the moves that Move and Hide ask for. The sequence and the move of Hide both
 * end in OnCompleted, which raises OnFinished with the toast. Stay stops both tweens, so a held
 * toast does not finish until Hide or Reinitialize starts it again.
 */
#include "game/ui_framework/MessageUI.h"

#include "engine/animation/Animation.h"
#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cellblock
{

namespace
{

constexpr float DURATION = 2;
constexpr float FADE_TIME = 1;
constexpr float END_HEIGHT = 250;
constexpr float HIDE_RISE = 120;
constexpr float HIDE_TIME = 0.5f;
constexpr float MOVE_TIME = 0.2f;

} // namespace

void MessageUI::Reinitialize(SceneObject& parent, std::string_view text)
{
    Object().SetParent(parent, false);
    Object().SetLocalScale(Vec3(1));
    UiRect().SetAnchoredPosition({});
    _text->SetText(text);
    _text->SetColor(_defaultTextColor);
    _back->SetColor(_defaultBackColor);

    _visibleTween.Kill();
    // The backing waits 2 - 1 = 1 and then fades for 1, so it is gone just as the rise of 2 ends.
    _visibleTween = Tweens()
                        .Sequence(*this)
                        .Append(Tweens().LocalMove(Object(), Axis::Y, END_HEIGHT, DURATION))
                        .Join(_text->FadeTo(0, FADE_TIME).SetEase(Ease::InExpo)) // Late, so that it can be read.
                        .Join(_back->FadeTo(0, FADE_TIME).SetDelay(DURATION - FADE_TIME))
                        .OnComplete({this, &MessageUI::OnCompleted});
}

void MessageUI::Stay(float y)
{
    _visibleTween.Kill();
    _moveTween.Kill();
    UiRect().SetAnchoredPosition({0, y});
}

void MessageUI::Hide()
{
    if (_animation)
        _animation->Play();
    _moveTween.Kill();
    // The goal is counted from the present height: held at 50, the toast leaves for 50 + 120 =
    // 170.
    _moveTween = Tweens()
                     .LocalMove(Object(), Axis::Y, UiRect().AnchoredPosition().y + HIDE_RISE, HIDE_TIME)
                     .OnComplete({this, &MessageUI::OnCompleted});
}

void MessageUI::Move(float y)
{
    _moveTween.Kill();
    _moveTween = Tweens().LocalMove(Object(), Axis::Y, y, MOVE_TIME);
}

void MessageUI::Describe(Fields& fields)
{
    fields.Required("_text", _text);
    fields.Required("_back", _back);
    fields.Optional("_animation", _animation);
    fields.Optional("_defaultBackColor", _defaultBackColor);
    fields.Optional("_defaultTextColor", _defaultTextColor);
}

void MessageUI::OnCompleted()
{
    // Hide can run while the sequence still does, so the first to end stops the other before the
    // event goes out.
    _moveTween.Kill();
    _visibleTween.Kill();
    OnFinished.Raise(*this);
}

} // namespace cellblock
