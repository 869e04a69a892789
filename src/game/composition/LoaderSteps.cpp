/*
 * Defines the steps that bring a game from its loading window into play, and starts them in their
 * order. A step does its work in Start and reports with End that it is done, either at once or
 * later from an event it waits for. The order in StartLoading matters: systems and windows are
 * initialised before the save is loaded, and the level comes last. When all steps have finished,
 * the loading window closes and the game window opens.
 */
#include "game/composition/LoaderSteps.h"

#include "engine/device/IPreferences.h"
#include "game/composition/SaveSystem.h"
#include "game/core/AppEventProvider.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LoadingSystem.h"
#include "game/core/balance/GameBalanceConfigs.h"
#include "game/progression/RankSystem.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/ui_framework/UIFactory.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/units/player/PlayerView.h"
#include "game/units/staff/AIPoliceSystem.h"
#include "game/windows/LoadingWindow.h"
#include "game/windows/PrivacyPolicyWindow.h"
#include "game/windows/hud/GameWindow.h"
#include "game/windows/offers/OffersFactory.h"

namespace cellblock
{

namespace
{

// Only the presence of this key counts; the value stored under it is not read here.
constexpr const char* PRIVACY_KEY = "privacy_policy";

} // namespace

void AnalyticsComponent::Start()
{
    auto& analytics = Get<AnalyticsSystem>();
    // Subscribed before Connect, so that a connection reported during that call is not missed.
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
    Get<AIPoliceSystem>().Init();
    Get<SaveSystem>().Init();
    Get<CollectableItemsFactory>().Init();
    Get<OffersFactory>().Init();
    Get<TutorialSystem>().Init();
    Get<UIFactory>().Init();
    Get<PlayerView>().Init();
    Get<UpgradePlayerSystem>().Init();
    Get<TaskSystem>().Init();
    Get<RankSystem>().Init();
    End();
}

// Prepares the windows. It relies on InitGameSystems having run, which initialised the UIFactory
// for the first time.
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
    Get<SaveSystem>().Load();
    // Sent after Load, so the tutorial finds the restored flags. It is sent for a new game too,
    // since Load returns normally when there is no save.
    Get<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, GameEvents::SaveLoaded);
    End();
}

void LevelLoaderComponent::Start()
{
    auto& levels = Get<LevelSystem>();
    // Subscribed before the level is asked for, in case it finishes loading within the call.
    levels.OnLoadedLevel.Add(this, &LevelLoaderComponent::OnLevelLoaded);
    levels.LoadNextLevel();
    levels.GameStart();
}

void LevelLoaderComponent::OnLevelLoaded()
{
    constexpr float SETTLE_TIME = 1;
    // Later levels raise the same event, and without this they would end the step again.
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
    // A failed check leaves the subscription in place, so a later successful one can still end the
    // step.
    if (!isConnected)
        return;

    Get<ConnectionSystem>().Connected.Remove(this, &ConnectionCheckComponent::OnConnected);
    End();
}

void PrivacyPolicyComponent::Start()
{
    // The window is null if the key is stored or if none could be opened, and in both cases the
    // step ends at once instead of waiting for a closing that never comes.
    auto* window =
        Get<IPreferences>().HasKey(PRIVACY_KEY) ? nullptr : Get<WindowsSystem>().OpenWindow<PrivacyPolicyWindow>();
    if (!window)
        return End();
    window->Closed.Add(this, &PrivacyPolicyComponent::OnWindowClosed);
}

void PrivacyPolicyComponent::OnWindowClosed(BaseWindow& window)
{
    window.Closed.Remove(this, &PrivacyPolicyComponent::OnWindowClosed);
    // Stored on closing and not on opening, so a player who quits with the window open is shown it
    // again.
    Get<IPreferences>().SetInt(PRIVACY_KEY, 1);
    End();
}

// Binds all nine steps, although StartLoading runs six of them. The order here is that of creation
// and not of running: InitGameUI is bound before InitGameSystems but runs after it.
void BindLoaderSteps(Container& container)
{
    container.Bind<ATTrackingStatusComponent>();
    container.Bind<ConnectionCheckComponent>();
    container.Bind<PrivacyPolicyComponent>();
    container.Bind<AnalyticsComponent>();
    container.Bind<GameBalanceInitializeComponent>();
    container.Bind<InitGameUI>();
    container.Bind<InitGameSystems>();
    container.Bind<SaveLoaderComponent>();
    container.Bind<LevelLoaderComponent>();
}

// Needs InstallGame to have run, because the steps and systems are resolved from the container.
void StartLoading(Container& container)
{
    auto& loader = container.Resolve<LoadingSystem>();
    auto& windows = container.Resolve<WindowsSystem>();

    // The loading window is opened and closed directly: it is up before the registry initialises it as closed.
    if (auto* window = windows.GetWindow<LoadingWindow>())
    {
        window->Open();
        // Both listeners are added before StartLoader, so they are in place even if the steps
        // finish quickly. The loading window is subscribed first, so it closes before the game
        // window opens.
        loader.OnStepsFinished.Add(window, &LoadingWindow::Close);
    }
    loader.OnStepsFinished.Add(&windows, [&windows] { windows.OpenWindow<GameWindow>(); });

    loader.StartLoader({&container.Resolve<AnalyticsComponent>(), &container.Resolve<GameBalanceInitializeComponent>(),
                        &container.Resolve<InitGameSystems>(), &container.Resolve<InitGameUI>(),
                        &container.Resolve<SaveLoaderComponent>(), &container.Resolve<LevelLoaderComponent>()});
}

} // namespace cellblock
