/*
 * Switches one object between two displays, the amount and the level panel, and ends both in Hide,
 * which sets the scale back to 0.2 and switches the object off. ShowMoneyCount pops the amount up,
 * then fades and lifts it. OpenPanel clears that away and returns the ClosePanel action, which its
 * caller runs to fold the panel. _tween holds just the latest scaling, so OpenPanel stops the rest
 * through their targets.
 */
#include "game/ui_framework/MoneyAdd.h"

#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

/// The amount grows from this scale; the panel is authored for it.
constexpr float REST_SCALE = 0.2f;
constexpr float POP_TIME = 0.3f;
constexpr float FADE_TIME = 0.66f;
constexpr float RISE = 0.15f;
constexpr float PANEL_TIME = 0.66f;

} // namespace

void MoneyAdd::Init()
{
    Object().SetLocalScale(Vec3(REST_SCALE));
    Show();
}

void MoneyAdd::Show()
{
    SetActive(_moneyText, true);
    // The fade of the last amount leaves the text transparent.
    _moneyText->SetColor(WHITE);
    Object().SetActive(true);
}

void MoneyAdd::Hide()
{
    Object().SetLocalScale(Vec3(REST_SCALE));
    _keepPlayingObject->SetActive(false);
    Object().SetActive(false);
}

void MoneyAdd::ShowMoneyCount(std::string_view text)
{
    Show();
    _keepPlayingObject->SetActive(false); // It would grow fivefold with the amount.
    _moneyText->SetText(fmt::format("+ {0}$", text));

    _tween.Kill();
    _tween = Tweens().Scale(Object(), Vec3(1), POP_TIME).SetEase(Ease::OutBack);
    // The fade waits for the pop to end at 0.3 and finishes at 0.96, when Hide switches the object
    // off.
    _moneyText->FadeTo(0, FADE_TIME).SetDelay(POP_TIME).SetEase(Ease::Linear).OnComplete({this, &MoneyAdd::Hide});
    Tweens().LocalMove(Object(), Axis::Y, RISE, FADE_TIME).SetDelay(POP_TIME).SetRelative();
}

void MoneyAdd::SetNeedLevel(int level)
{
    _needLevelText->SetText(std::to_string(level));
    _keepPlayingText->SetText(fmt::format("reach level <size=150%><color=#E55000>{0}</color></size> to unlock", level));
}

Action MoneyAdd::OpenPanel()
{
    // An amount still fading would call Hide at its end and switch the open panel off.
    Tweens().Kill(Object());
    Tweens().Kill(*_moneyText);
    Tweens().Kill(*_keepPlayingObject);

    Object().SetActive(true);
    Object().SetLocalScale(Vec3(REST_SCALE));
    SetActive(_moneyText, false);
    _keepPlayingObject->SetActive(true);
    // The panel unfolds along X; Y goes back to 1 because ClosePanel folds it to 0.
    _keepPlayingObject->SetLocalScale({0, 1, 1});
    _tween = Tweens().Scale(*_keepPlayingObject, Axis::X, 1, PANEL_TIME).SetEase(Ease::OutBack);
    return {this, &MoneyAdd::ClosePanel};
}

void MoneyAdd::Describe(Fields& fields)
{
    fields.Required("_moneyText", _moneyText);
    fields.Required("_keepPlayingObject", _keepPlayingObject);
    fields.Required("_keepPlayingText", _keepPlayingText);
    fields.Required("_needLevelText", _needLevelText);
}

void MoneyAdd::ClosePanel()
{
    _tween.Kill();
    _tween = Tweens()
                 .Scale(*_keepPlayingObject, Axis::X, 0, PANEL_TIME)
                 .SetEase(Ease::InBack)
                 .OnComplete({this, &MoneyAdd::Hide});
    // The height is gone after 0.33, half the time of the width, whose end at 0.66 calls Hide.
    Tweens().Scale(*_keepPlayingObject, Axis::Y, 0, PANEL_TIME / 2).SetEase(Ease::InBack);
}

} // namespace cellblock
