/*
 * Spawns the pooled feedback of the game, wires it up and takes it back. Bubbles, VIP marks and
 * the money text go through SpawnOnCanvas, while progress bars, messages and flying icons get a
 * callback that returns them to their pool. Removal by pointer accepts null. Init must run before
 * UpdateBadges has any badges to redraw.
 */
#include "game/ui_framework/UIFactory.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentPool.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Numbers.h"
#include "game/core/SceneData.h"
#include "game/ui_framework/BaseGamePlayElement.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/BubbleView.h"
#include "game/ui_framework/MessageUI.h"
#include "game/ui_framework/MoneyAdd.h"
#include "game/ui_framework/ProgressBarView.h"
#include "game/ui_framework/ResourceBubbleUI.h"
#include "game/ui_framework/VIPMark.h"
#include "game/ui_framework/WindowsSystem.h"

#include <utility>

namespace cellblock
{

namespace
{

/// Between one flying icon and the next.
constexpr float ICON_DELAY = 0.01f;

// Types other than these three map to None, which makes SpawnResourceBubble send nothing.
GamePlayElement CounterOf(GameParamType type)
{
    switch (type)
    {
    case GameParamType::Soft:
        return GamePlayElement::Soft;
    case GameParamType::Hard:
        return GamePlayElement::Hard;
    case GameParamType::Exp:
        return GamePlayElement::Exp;
    default:
        return GamePlayElement::None;
    }
}

} // namespace

void UIFactory::Init()
{
    _badges = _sceneData->UI()->GetComponentsInChildren<BadgeNotification>();
    for (BadgeNotification* badge : _badges)
        GetContainer().BindInstance(*badge);
    UpdateBadges(BadgeNotificationType::None);
}

void UIFactory::UpdateBadges(BadgeNotificationType type)
{
    // A given type redraws the first badge found with it, and does nothing if there is none.
    if (type == BadgeNotificationType::None)
        std::ranges::for_each(_badges, &BadgeNotification::Redraw);
    else if (const auto badge = std::ranges::find(_badges, type, &BadgeNotification::Type); badge != _badges.end())
        (*badge)->Redraw();
}

Bubble& UIFactory::SpawnBubble()
{
    return SpawnOnCanvas(*_bubblePool);
}

void UIFactory::RemoveBubble(Bubble* bubble)
{
    if (bubble)
        _bubblePool->Despawn(*bubble);
}

ProgressBarView& UIFactory::SpawnProgressBar(Vec3 position, GameProgress& progress, bool updatable)
{
    ProgressBarView& bar = _progressBarsPool->Spawn(*_sceneData->WorldSpaceCanvas(), position, progress, updatable);
    // When the bar reports its own end, OnBarDespawned leads to the same RemoveProgressBar that
    // callers use.
    bar.DespawnedEvent.AddOnce(this, &UIFactory::OnBarDespawned);
    return bar;
}

void UIFactory::RemoveProgressBar(ProgressBarView* bar)
{
    if (!bar)
        return;

    bar->RemoveProgress();
    // A bar removed by its owner may still hold the handler from SpawnProgressBar. It is dropped
    // here, because the next spawn adds its own.
    bar->DespawnedEvent.Clear();
    _progressBarsPool->Despawn(*bar);
}

BubbleView& UIFactory::SpawnBubbleView(Vec3 position)
{
    BubbleView& view = _bubbleViewPool->Spawn(position);
    view.Init();
    return view;
}

void UIFactory::RemoveOrderUI(BubbleView* view)
{
    if (view)
        _bubbleViewPool->Despawn(*view);
}

VIPMark& UIFactory::SpawnVIPMark()
{
    return SpawnOnCanvas(*_vipMarkPool);
}

void UIFactory::RemoveVIPMark(VIPMark* mark)
{
    if (mark)
        _vipMarkPool->Despawn(*mark);
}

void UIFactory::SpawnMessage(std::string_view text)
{
    _messagePool->Spawn(*_sceneData->UI(), text).OnFinished.AddOnce(this, &UIFactory::RemoveMessage);
}

void UIFactory::ShowNotice(std::string_view text)
{
    // Below the middle, clear of the counters at the top and of the toasts that rise from the middle.
    constexpr float NOTICE_HEIGHT = -300;
    // The old notice goes first, since `_notice` can hold only one and the spawn below overwrites
    // it.
    HideNotice();
    _notice = &_messagePool->Spawn(*_sceneData->UI(), text);
    _notice->OnFinished.AddOnce(this, &UIFactory::RemoveMessage);
    _notice->Stay(NOTICE_HEIGHT);
}

void UIFactory::HideNotice()
{
    // The pointer is emptied before Hide runs, so the factory no longer refers to a message that
    // is on its way back to the pool.
    if (_notice)
        std::exchange(_notice, nullptr)->Hide();
}

void UIFactory::SpawnResourceBubble(GameParamType type, float count, Vec3 screenPosition)
{
    const GamePlayElement kind = CounterOf(type);
    const std::vector<ResourceBubbleSetup>& setups = _sceneData->ResourceBubbleSetups();
    const auto setup = std::ranges::find(setups, kind, &ResourceBubbleSetup::Type);
    const BaseGamePlayElement* counter = _windows->GetGamePlayElement(kind);
    // The order matters: the counter is checked for null before its position is read, and the
    // setup is used only after this test.
    if (kind == GamePlayElement::None || count == 0 || setup == setups.end() || !counter ||
        IsZero(counter->Object().Position()))
        return;

    const Vec2 start = IsZero(screenPosition) ? GetEngine().GetInput().PointerPosition() : Vec2(screenPosition);
    const Vec2 target = counter->Object().Position();
    // With a Conversion of 10 and a Max of 5, a count of 25 gives 2 icons, 3 truncates to 0 and
    // still gives 1, and 1000 is held to 5.
    const int wanted = TruncateToInt(count / static_cast<float>(setup->Conversion));
    const int icons = wanted <= 0 ? 1 : std::min(wanted, setup->Max);
    for (int i = 0; i < icons; ++i)
    {
        // The delay grows with the index, so the first icon leaves at once, the second after 0.01
        // and the third after 0.02.
        _resourceBubblesPool->Spawn(*_sceneData->UI(), start, target, setup->Icon, static_cast<float>(i) * ICON_DELAY)
            .OnFinished.AddOnce(this, &UIFactory::RemoveResourceBubble);
    }
}

void UIFactory::ShowMoneyText(std::string_view text, Vec3 position)
{
    MoneyAdd& money = SharedMoneyAdd();
    money.ShowMoneyCount(text);
    money.UpdatePosition(position);
}

Action UIFactory::OpenKeepPlayingPanel(Vec3 position, int needLevel)
{
    MoneyAdd& money = SharedMoneyAdd();
    money.SetNeedLevel(needLevel);
    money.UpdatePosition(position);
    return money.OpenPanel();
}

// Init comes last, so what it sets, such as the local scale in VIPMark, is applied with the canvas
// already as the parent.
template <class T>
T& UIFactory::SpawnOnCanvas(ComponentPool<T>& pool)
{
    T& indicator = pool.Spawn();
    indicator.Object().SetParent(*_sceneData->WorldSpaceCanvas());
    indicator.Init();
    return indicator;
}

// Taken from the pool at the first use and then kept. ShowMoneyText and OpenKeepPlayingPanel share
// this one object, so each call moves it for both.
MoneyAdd& UIFactory::SharedMoneyAdd()
{
    if (!_mainMoneyTextShow)
        _mainMoneyTextShow = &SpawnOnCanvas(*_moneyAddPool);
    return *_mainMoneyTextShow;
}

void UIFactory::RemoveMessage(MessageUI& message)
{
    // Handlers are cleared before the message returns to the pool, so its next use starts with
    // only the one added at spawn.
    message.OnFinished.Clear();
    _messagePool->Despawn(message);
}

void UIFactory::RemoveResourceBubble(ResourceBubbleUI& icon)
{
    icon.OnFinished.Clear();
    _resourceBubblesPool->Despawn(icon);
}

} // namespace cellblock
