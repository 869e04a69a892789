#include "game/composition/LoaderSteps.h"

#include "game/core/AppEventProvider.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LoadingSystem.h"
#include "game/core/balance/GameBalanceConfigs.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/ui_framework/UIFactory.h"
#include "game/ui_framework/WindowsSystem.h"

namespace cellblock
{

void AnalyticsComponent::Start()
{
    auto& analytics = Get<AnalyticsSystem>();
    analytics.OnConnected.Add(this, [this] { End(); });
    analytics.Connect();
}

void GameBalanceInitializeComponent::Start()
{
    Get<GameBalanceConfigs>().SetDefaultBalance();
    End();
}

// Systems that subscribe to the level's events here hear them in this order.
void InitGameSystems::Start()
{
    Get<GameSystem>().Init();
    Get<UIFactory>().Init();
    End();
}

void InitGameUI::Start()
{
    auto& windows = Get<WindowsSystem>();
    windows.InitWindows();
    windows.InitGamePlayElements();
    windows.UpdateLocalization();
    Get<UIFactory>().Init(); // Once more, for the badges in the windows.
    End();
}

void SaveLoaderComponent::Start()
{
    Get<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, GameEvents::SaveLoaded);
    End();
}

void LevelLoaderComponent::Start()
{
    auto& levels = Get<LevelSystem>();
    levels.OnLoadedLevel.Add(this, &LevelLoaderComponent::OnLevelLoaded);
    levels.LoadNextLevel();
    levels.GameStart();
}

void LevelLoaderComponent::OnLevelLoaded()
{
    constexpr float SETTLE_TIME = 1;
    Get<LevelSystem>().OnLoadedLevel.Remove(this, &LevelLoaderComponent::OnLevelLoaded);
    Get<InvokeSystem>().StartExternalInvoke({this, [this] { End(); }}, SETTLE_TIME);
}

void ConnectionCheckComponent::Start()
{
    auto& connection = Get<ConnectionSystem>();
    connection.Connected.AddOnce(this, &ConnectionCheckComponent::OnConnected);
    connection.RunCheckConnection(true);
}

void ConnectionCheckComponent::OnConnected(bool isConnected)
{
    if (!isConnected)
        return;

    Get<ConnectionSystem>().Connected.Remove(this, &ConnectionCheckComponent::OnConnected);
    End();
}

void BindLoaderSteps(Container& container)
{
    container.Bind<ATTrackingStatusComponent>();
    container.Bind<ConnectionCheckComponent>();
    container.Bind<AnalyticsComponent>();
    container.Bind<GameBalanceInitializeComponent>();
    container.Bind<InitGameUI>();
    container.Bind<InitGameSystems>();
    container.Bind<SaveLoaderComponent>();
    container.Bind<LevelLoaderComponent>();
}

void StartLoading(Container& container)
{
    auto& loader = container.Resolve<LoadingSystem>();
    loader.StartLoader({&container.Resolve<AnalyticsComponent>(), &container.Resolve<GameBalanceInitializeComponent>(),
                        &container.Resolve<InitGameSystems>(), &container.Resolve<InitGameUI>(),
                        &container.Resolve<SaveLoaderComponent>(), &container.Resolve<LevelLoaderComponent>()});
}

} // namespace cellblock
