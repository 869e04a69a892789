#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/container/Injectable.h"
#include "game/core/GameParamType.h"
#include "game/ui_framework/BadgeNotification.h"

#include <string_view>
#include <vector>

namespace cellblock
{

class Bubble;
class BubbleView;
class GameProgress;
class MessageUI;
class MoneyAdd;
class ProgressBarView;
class ResourceBubbleUI;
class SceneData;
class VIPMark;
class WindowsSystem;
template <class T>
class ComponentPool;

/// Hands out the pooled feedback of the game. Toasts and flying icons come back by themselves, as does a bar whose
/// timer is removed; the rest belongs to whoever asked for it.
class UIFactory final : public Injectable
{
public:
    using Injectable::Injectable;

    void Init();

    /// `None` means every badge.
    void UpdateBadges(BadgeNotificationType type);

    Bubble& SpawnBubble();
    void RemoveBubble(Bubble* bubble);
    ProgressBarView& SpawnProgressBar(Vec3 position, GameProgress& progress, bool updatable);
    void RemoveProgressBar(ProgressBarView* bar);
    BubbleView& SpawnBubbleView(Vec3 position);
    void RemoveOrderUI(BubbleView* view);
    VIPMark& SpawnVIPMark();
    void RemoveVIPMark(VIPMark* mark);

    void SpawnMessage(std::string_view text);

    /// A small toast that stays until it is hidden; one at a time, showing the latest text.
    void ShowNotice(std::string_view text);
    void HideNotice();

    /// Sends icons for an amount of Soft, Hard or Exp to its counter. A zero position means the pointer's.
    void SpawnResourceBubble(GameParamType type, float count, Vec3 screenPosition);

    void ShowMoneyText(std::string_view text, Vec3 position);

    /// Returns the action that closes the panel.
    Action OpenKeepPlayingPanel(Vec3 position, int needLevel);

private:
    template <class T>
    T& SpawnOnCanvas(ComponentPool<T>& pool);
    MoneyAdd& SharedMoneyAdd();
    void OnBarDespawned(ProgressBarView& bar) { RemoveProgressBar(&bar); }
    void RemoveMessage(MessageUI& message);
    void RemoveResourceBubble(ResourceBubbleUI& icon);

    Inject<SceneData> _sceneData{this};
    Inject<WindowsSystem> _windows{this};
    Inject<ComponentPool<MessageUI>> _messagePool{this};
    Inject<ComponentPool<ResourceBubbleUI>> _resourceBubblesPool{this};
    Inject<ComponentPool<Bubble>> _bubblePool{this};
    Inject<ComponentPool<ProgressBarView>> _progressBarsPool{this};
    Inject<ComponentPool<BubbleView>> _bubbleViewPool{this};
    Inject<ComponentPool<VIPMark>> _vipMarkPool{this};
    Inject<ComponentPool<MoneyAdd>> _moneyAddPool{this};

    std::vector<BadgeNotification*> _badges;
    MoneyAdd* _mainMoneyTextShow = nullptr;
    MessageUI* _notice = nullptr;
};

} // namespace cellblock
