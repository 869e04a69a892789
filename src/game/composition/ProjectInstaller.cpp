#include "game/composition/ProjectInstaller.h"

#include "engine/Engine.h"
#include "engine/device/Devices.h"
#include "engine/device/IWebRequests.h"
#include "game/composition/GameConfigs.h"
#include "game/core/GameFlags.h"
#include "game/core/GameResources.h"
#include "game/core/InvokeSystem.h"
#include "game/core/ObjectTemplates.h"
#include "game/core/PrettyPrint.h"
#include "game/core/Random.h"
#include "game/core/balance/GameBalanceConfigs.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/services/publisher/CorvaneIntegration.h"
#include "sdk/StandInAds.h"
#include "sdk/StandInAnalytics.h"
#include "sdk/StandInPublisher.h"

namespace cellblock
{

namespace
{

void BindDevices(Container& container, const Devices& devices)
{
    container.BindInstance(devices.Preferences);
    container.BindInstance(devices.Web);
    container.BindInstance(devices.Links);
    container.BindInstance(devices.Haptics);
    container.BindInstance(devices.Notifications);
    container.Bind<SystemInfo>(devices.System);
    // Web requests make progress only when polled, so this hooks them to the engine's services
    // event. The lambda holds a reference to the device.
    container.GetEngine().OnServices.Add([&web = devices.Web] { web.Poll(); });
}

void BindStandIns(Container& container, const SdkSettings& settings, const std::filesystem::path& dataFolder)
{
    // An empty folder must stay an empty path, which means that nothing is written. Joined
    // regardless, it would name analytics.jsonl in the working directory. A folder "data" gives
    // "data/analytics.jsonl".
    const std::filesystem::path analyticsFile = dataFolder.empty() ? dataFolder : dataFolder / "analytics.jsonl";
    // One object stands behind all three interfaces, so their events end up in the same file.
    container.Bind<StandInAnalytics, IEventReporter, IPublisherAnalytics, ISessionAnalytics>(analyticsFile);
    container.Bind<StandInPublisher, IPublisherSdk>(settings.Publisher);
    container.Bind<StandInAds, IAdMediation>(settings.InStock);
}

void BindConfigAssets(Container& container, const GameConfigs& configs)
{
    container.Bind<ProjectSettings>(configs.Settings);
    container.Bind<ObjectTemplates>();
    container.Bind<GameResources>();
    container.Bind<GameBalanceConfigs>(configs.Balance);
    container.Bind<Localization>(configs.Texts);
}

} // namespace

void InstallProject(Container& container, const Devices& devices, const GameConfigs& configs,
                    const std::filesystem::path& dataFolder)
{
    BindDevices(container, devices);
    BindStandIns(container, configs.Sdk, dataFolder);
    BindConfigAssets(container, configs);

    container.Bind<GameFlags>();
    container.Bind<CorvaneIntegration>();
    container.Bind<AnalyticsSystem>();
    // Localization is resolved right here and not at creation, so BindConfigAssets has to come
    // first.
    container.Bind<PrettyPrint>(&container.Resolve<Localization>());
    container.Bind<InvokeSystem>();
    container.Bind<Random>();
}

} // namespace cellblock
