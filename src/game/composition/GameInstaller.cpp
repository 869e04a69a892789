/*
 * Fills the container with what a running scene needs, then creates it all and joins the event
 * channels to their listeners. Components that already stand in the scene are looked up and bound
 * as they are, while systems and factories are bound by type and pools by the template they copy.
 * The order of the binding calls is also the order of creation and ticking, so moving a line
 * changes how the game runs. The project's bindings must be in the container first, because the
 * pools resolve the templates and the event wiring resolves the analytics from there.
 */
#include "game/composition/GameInstaller.h"

#include "engine/Engine.h"
#include "engine/container/Pool.h"
#include "engine/data/Content.h"
#include "engine/data/ContentError.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/Scene.h"
#include "game/composition/CheatsSystem.h"
#include "game/composition/FrameLoop.h"
#include "game/composition/LoaderSteps.h"
#include "game/composition/SaveSystem.h"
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
#include "game/progression/GameCamera.h"
#include "game/progression/RankSystem.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tutorial/TutorialGuide.h"
#include "game/progression/tutorial/TutorialResume.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/progression/tutorial/TutorialSteps.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/services/ads/AdSystem.h"
#include "game/services/ads/InterRepeatSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/items/CollectableItem.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/rewards/RewardCase.h"
#include "game/stations/rewards/RewardFactory.h"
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
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerInputSystem.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/units/staff/AICashier.h"
#include "game/units/staff/AIPoliceSystem.h"
#include "game/units/staff/AIPolicemanAssistant.h"
#include "game/units/staff/AIPolicemanClerk.h"
#include "game/units/staff/AIPolicemanRoom4.h"
#include "game/units/staff/AIPolicemanSecurity.h"
#include "game/units/staff/AIPolicemanWarden.h"
#include "game/units/staff/AIWardenControlSystem.h"
#include "game/windows/offers/MainWindowOffer.h"
#include "game/windows/offers/OffersFactory.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

// Binds a component that the scene already holds, so the container refers to that object instead
// of making a second one. The further template arguments are the interfaces it is bound under as
// well. A scene without the component ends the installation with a ContentError that names the
// missing type.
template <class T, class... Interfaces>
void BindFromScene(Container& container, const SceneObject& scene)
{
    // Inactive objects are searched too, so a component that starts switched off is still found.
    T* component = scene.GetComponentInChildren<T>(Search::WithInactive);
    if (!component)
        throw ContentError(fmt::format(
            "{}: there is no {}", container.GetEngine().GetContent().PathOf("templates/game.json"), TypeName<T>()));
    container.BindInstance<T, Interfaces...>(*component);
}

// Binds a pool for the component type T, which copies the template that carries a T on its root.
// The template is looked up while binding, so a missing one is reported here, before any system
// has been created.
template <class T>
void BindPool(Container& container, int initialSize, std::string groupName)
{
    const ObjectDef* definition = container.Resolve<ObjectTemplates>().GetTemplate<T>();
    if (!definition)
        throw ContentError(fmt::format("{}: none has a {} on its root",
                                       container.GetEngine().GetContent().PathOf("templates"), TypeName<T>()));

    Scene& scene = container.GetEngine().GetScene();
    // Each pool gets a group object of its own directly under the scene's root, named after what
    // it holds. The group is made now, while the pool itself is only bound.
    container.Bind<ComponentPool<T>>(definition, initialSize, &scene.CreateObject(std::move(groupName), scene.Root()));
}

// Kept together so that the parts of the tutorial take neighbouring places in the creation order.
void BindTutorial(Container& container)
{
    container.Bind<TutorialSystem>();
    container.Bind<TutorialSteps>();
    container.Bind<TutorialResume>();
    container.Bind<TutorialScene>();
    container.Bind<TutorialGuide>();
}

// Binds the systems, in an order that carries meaning. Those bound as ITickableSystem tick in the
// order they stand here, so PlayerInputSystem has had its turn in a frame before PlayerView gets
// one. Insert a new system at the place where it should tick, not simply at the end.
void BindSystems(Container& container, const SceneObject& scene)
{
    container.Bind<AppEventProvider>();
    container.Bind<LoadingSystem>();
    container.Bind<GameSystem>();
    container.Bind<LevelSystem>();
    // The second type lets others ask for ISaveSystem without depending on this class.
    container.Bind<SaveSystem, ISaveSystem>();
    container.Bind<GameSettings>();
    container.Bind<AdSystem>();
    BindTutorial(container);
    container.Bind<AIPoliceSystem>();
    container.Bind<UpgradePlayerSystem>();
    container.Bind<SWATMissionsSystem>();
    container.Bind<InterRepeatSystem>();
    container.Bind<AIWardenControlSystem>();
    container.Bind<TaskSystem>();
    container.Bind<RankSystem>();
    container.Bind<FrameLoop>();

    // Taken from the scene and not tickable, unlike the other scene components bound below.
    BindFromScene<GameCamera>(container, scene);
    container.Bind<CheatsSystem, ITickableSystem, ICheats>();
    container.Bind<BoostSystem, ITickableSystem>();
    BindFromScene<ConnectionSystem, ITickableSystem>(container, scene);
    BindFromScene<PlayerArrow, ITickableSystem>(container, scene);
    BindFromScene<TargetArrow, ITickableSystem>(container, scene);
    container.Bind<ButtonEvents>();
    container.Bind<WindowsSystem, ITickableSystem>();
    container.Bind<EndLevelSystem>();
    container.Bind<PlayerInputSystem, ITickableSystem>();
    BindFromScene<PlayerView, ITickableSystem, IPlayerStatus>(container, scene);
    BindFromScene<MaxText, ITickableSystem>(container, scene);
}

// Bound after the systems, so the tickable factories tick after every tickable system of
// BindSystems.
void BindFactories(Container& container)
{
    container.Bind<GameProgressFactory, ITickableSystem>();
    container.Bind<GameParamFactory>();
    container.Bind<UIFactory>();
    container.Bind<PointsFactory, ITickableSystem>();
    container.Bind<FxFactory>();
    container.Bind<CollectableItemsFactory, ITickableSystem>();
    container.Bind<UnitFactory, ITickableSystem>();
    container.Bind<OffersFactory>();
    container.Bind<RewardFactory, ITickableSystem>();
}

// Binds the pools with their initial sizes. A component type added here needs a template with that
// component on its root, or the installation throws.
void BindPools(Container& container)
{
    // These two hold plain objects and not scene components, so they need neither a template nor a
    // group.
    container.Bind<Pool<GameParam>>(100);
    container.Bind<Pool<GameProgress>>(100);
    BindPool<CollectableItem>(container, 25, "CollectableItems");
    BindPool<ConfettiFx>(container, 10, "ConfettiFx");
    BindPool<TeleportFx>(container, 10, "TeleportFx");
    BindPool<MessageUI>(container, 30, "Messages");
    BindPool<ResourceBubbleUI>(container, 40, "ResourceBubbles");
    BindPool<BubbleView>(container, 40, "BubbleViews");
    BindPool<Bubble>(container, 40, "Bubbles");
    BindPool<VIPMark>(container, 20, "VIPMarks");
    BindPool<ProgressBarView>(container, 40, "ProgressBars");
    BindPool<AIUnit>(container, 25, "Units");
    BindPool<AIPolicemanSecurity>(container, 5, "AIPolicemanSecurity");
    BindPool<AIPolicemanClerk>(container, 5, "AIPolicemanClerk");
    BindPool<AIPolicemanRoom4>(container, 5, "AIPolicemanRoom4");
    BindPool<AIPolicemanAssistant>(container, 5, "AIPolicemanAssistant");
    BindPool<AICashier>(container, 4, "AICashier");
    BindPool<AIPolicemanWarden>(container, 5, "AIPolicemanWarden");
    BindPool<MainWindowOffer>(container, 5, "MainWindowOffers");
    BindPool<RewardCase>(container, 5, "RewardCases");
    BindPool<MoneyAdd>(container, 1, "MoneyAdd");
}

// Joins senders and receivers that do not refer to each other: AppEventProvider offers one channel
// each for analytics, the tutorial and tasks, and only this function knows who listens. It
// resolves finished objects, so it belongs after CreateAll.
void Connect(Container& container)
{
    auto& events = container.Resolve<AppEventProvider>();
    events.AnalyticsChannel.Add(&container.Resolve<AnalyticsSystem>(), &AnalyticsSystem::SendEvent);
    events.TutorialChannel.Add(&container.Resolve<TutorialSystem>(), &TutorialSystem::OnAction);
    events.TasksChannel.Add(&container.Resolve<TaskSystem>(), &TaskSystem::OnTaskAction);
    // The banner is tied to the start of play here, so GameSystem needs no knowledge of ads.
    container.Resolve<GameSystem>().OnPlayStarted.Add(&container.Resolve<AdSystem>(), &AdSystem::ShowBanner);
}

} // namespace

// Runs the binding steps in their fixed order. SceneData comes first and the loader steps last, so
// the steps are created after the systems they work on.
void InstallGame(Container& container, SceneObject& scene)
{
    BindFromScene<SceneData>(container, scene);
    BindSystems(container, scene);
    BindFactories(container);
    BindPools(container);
    BindLoaderSteps(container);

    // Everything has to be bound by now, since creation follows the bindings made so far and
    // objects may ask for one another.
    container.CreateAll();
    Connect(container);
}

} // namespace cellblock
