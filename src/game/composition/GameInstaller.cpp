#include "game/composition/GameInstaller.h"

#include "engine/Engine.h"
#include "engine/container/Pool.h"
#include "engine/data/ContentError.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/Scene.h"
#include "game/composition/FrameLoop.h"
#include "game/composition/LoaderSteps.h"
#include "game/core/AppEventProvider.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/EndLevelSystem.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/GameSettings.h"
#include "game/core/GameSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LoadingSystem.h"
#include "game/core/ObjectTemplates.h"
#include "game/core/SceneData.h"
#include "game/progression/BoostSystem.h"
#include "game/services/ads/AdSystem.h"
#include "game/services/ads/InterRepeatSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/BubbleView.h"
#include "game/ui_framework/ButtonEvents.h"
#include "game/ui_framework/FxFactory.h"
#include "game/ui_framework/MaxText.h"
#include "game/ui_framework/MessageUI.h"
#include "game/ui_framework/MoneyAdd.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/ProgressBarView.h"
#include "game/ui_framework/ResourceBubbleUI.h"
#include "game/ui_framework/SimpleFx.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/UIFactory.h"
#include "game/ui_framework/VIPMark.h"
#include "game/ui_framework/WindowsSystem.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

template <class T, class... Interfaces>
void BindFromScene(Container& container, const SceneObject& scene)
{
    T* component = scene.GetComponentInChildren<T>(Search::WithInactive);
    if (!component)
        throw ContentError(fmt::format("templates/game.json: there is no {}", TypeName<T>()));
    container.BindInstance<T, Interfaces...>(*component);
}

template <class T>
void BindPool(Container& container, int initialSize, std::string groupName)
{
    const ObjectDef* definition = container.Resolve<ObjectTemplates>().GetTemplate<T>();
    if (!definition)
        throw ContentError(fmt::format("templates: none has a {} on its root", TypeName<T>()));

    Scene& scene = container.GetEngine().GetScene();
    container.Bind<ComponentPool<T>>(definition, initialSize, &scene.CreateObject(std::move(groupName), scene.Root()));
}

void BindSystems(Container& container, const SceneObject& scene)
{
    container.Bind<AppEventProvider>();
    container.Bind<LoadingSystem>();
    container.Bind<GameSystem>();
    container.Bind<LevelSystem>();
    container.Bind<GameSettings>();
    container.Bind<AdSystem>();
    container.Bind<InterRepeatSystem>();
    container.Bind<FrameLoop>();

    container.Bind<BoostSystem, ITickableSystem>();
    BindFromScene<ConnectionSystem, ITickableSystem>(container, scene);
    BindFromScene<PlayerArrow, ITickableSystem>(container, scene);
    BindFromScene<TargetArrow, ITickableSystem>(container, scene);
    container.Bind<ButtonEvents>();
    container.Bind<WindowsSystem, ITickableSystem>();
    container.Bind<EndLevelSystem>();
}

void BindFactories(Container& container)
{
    container.Bind<GameProgressFactory, ITickableSystem>();
    container.Bind<GameParamFactory>();
    container.Bind<UIFactory>();
    container.Bind<FxFactory>();
}

void BindPools(Container& container)
{
    container.Bind<Pool<GameParam>>(100);
    container.Bind<Pool<GameProgress>>(100);
    BindPool<ConfettiFx>(container, 10, "ConfettiFx");
    BindPool<TeleportFx>(container, 10, "TeleportFx");
    BindPool<MessageUI>(container, 30, "Messages");
    BindPool<ResourceBubbleUI>(container, 40, "ResourceBubbles");
    BindPool<BubbleView>(container, 40, "BubbleViews");
    BindPool<Bubble>(container, 40, "Bubbles");
    BindPool<VIPMark>(container, 20, "VIPMarks");
    BindPool<ProgressBarView>(container, 40, "ProgressBars");
    BindPool<MoneyAdd>(container, 1, "MoneyAdd");
}

void Connect(Container& container)
{
    auto& events = container.Resolve<AppEventProvider>();
    events.AnalyticsChannel.Add(&container.Resolve<AnalyticsSystem>(), &AnalyticsSystem::SendEvent);
    container.Resolve<GameSystem>().OnPlayStarted.Add(&container.Resolve<AdSystem>(), &AdSystem::ShowBanner);
}

} // namespace

void InstallGame(Container& container, SceneObject& scene)
{
    BindFromScene<SceneData>(container, scene);
    BindSystems(container, scene);
    BindFactories(container);
    BindPools(container);
    BindLoaderSteps(container);

    container.CreateAll();
    Connect(container);
}

} // namespace cellblock
