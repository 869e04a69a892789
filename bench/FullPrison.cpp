/*
 * Builds the game in the state that the benchmarks measure, and drives it frame by frame. A
 * scripted playthrough yields a save, whose points are then all marked as bought and whose
 * upgrades are raised to their last values. Each FullPrison puts that text into its fake
 * preferences before it creates the game. From then on Step moves everything on: the constructor
 * and WarmUp call it in loops, and it also gives the added strollers new goals.
 */
#include "bench/FullPrison.h"

#include "app/host/CheckedContent.h"
#include "app/host/ContentFolders.h"
#include "autoplay/Playthrough.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "game/composition/SaveSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"

#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr Vec2 PHONE_SIZE{540, 1170};
constexpr float WARM_UP_TIME = 180;
constexpr double LONGEST_GAME = 3 * 3600;

// The building's corners.
constexpr Vec2 PLAN_MIN{-5, 0.3f};
constexpr Vec2 PLAN_MAX{11.7f, 10};

// Matches upgrade and config by type and takes the last of the config's values. Each upgrade's
// type must therefore be among the configs, with at least one value.
void RaiseToCap(std::vector<UpgradableParam>& upgrades, const std::vector<UpgradeParamConfig>& configs)
{
    for (UpgradableParam& upgrade : upgrades)
    {
        const auto config = std::ranges::find(configs, upgrade.GameParamType, &UpgradeParamConfig::Type);
        upgrade.ParamValueConfig = config->ParamValueConfigs.back();
    }
}

std::string PlayAndBuyTheRest()
{
    Content content(ContentFolders());
    MemoryPreferences store;
    Playthrough playthrough(content, store,
                            {.Goal = PlayGoal::LastTask, .MaxSeconds = LONGEST_GAME, .FramesPerSecond = 30});
    if (!playthrough.Run().Reached)
        throw std::runtime_error("The scripted player did not reach the last task");

    Game& game = playthrough.GetGame();
    Snapshot save = game.Get<SaveSystem>().SaveData();
    for (PointData& point : save.Points)
    {
        point.IsBought = true;
        point.RemainingMoney = 0;
    }
    RaiseToCap(save.PoliceUpgrades, game.Get<BalanceConfig>().UpgradePoliceParamConfig);
    RaiseToCap(save.PlayerUpgrades, game.Get<BalanceConfig>().UpgradePlayerParamConfig);

    // An advertisement would stop the game that is being measured.
    save.Flags.push_back(GameFlag::AllAdsRemoved);
    return save.ToText();
}

} // namespace

FullPrison::FullPrison(Content& content)
{
    _devices.Preferences.SetString(SaveSystem::KEY, Save());
    // As the game starts: the shipped content needs no check.
    const CheckedContent checked(ContentFolders(), CheckedContent::DefaultCacheFolder("cellblock"));
    _game =
        std::make_unique<Game>(content, _devices.Lend(),
                               GameOptions{.Setup = {.Surface = {PHONE_SIZE}}, .CheckContent = !checked.HasPassed()});
    // There are no strollers yet, so these steps run the game alone.
    while (!_game->IsPlaying())
        Step();
}

const std::string& FullPrison::Save()
{
    // Made on the first call and shared by every prison after it. If the playthrough throws,
    // nothing is kept and the next call plays again.
    static const std::string save = PlayAndBuyTheRest();
    return save;
}

void FullPrison::WarmUp()
{
    // 180 seconds in steps of 1/60 make about 10,800 steps. It is game time, which passes as fast
    // as the steps can be computed.
    for (float seconds = 0; seconds < WARM_UP_TIME; seconds += FRAME_TIME)
        Step();
}

void FullPrison::AddPeople(int standing, int strolling)
{
    for (int i = 0; i < standing + strolling; ++i)
    {
        AIUnit* unit = _game->Get<UnitFactory>().SpawnVIPPrisoner(_game->GetEngine().GetScene().Root());
        if (!unit)
            throw std::runtime_error("No further prisoner can be spawned");
        SetActive(unit->VipPrisonerVFX(), false);
        unit->GoTo(RandomPlace(), RandomPlace(), {}, false);
        // Everyone is sent to a random place once, but only the first `strolling` units join the
        // list that Step keeps sending on. With 3 standing and 2 strolling, units 0 and 1 are kept
        // and units 2 to 4 are not.
        if (i < strolling)
            _strollers.push_back(unit);
    }
}

void FullPrison::Step()
{
    for (AIUnit* unit : _strollers)
    {
        // A stroller that has stopped gets its next goal before the game's step, not a frame
        // later.
        if (unit->State() != UnitState::Moving)
            unit->GoTo(unit->Object().Position(), RandomPlace(), unit->Object().Rotation(), false);
    }
    _game->Step(FRAME_TIME);
}

int FullPrison::People()
{
    const auto& units = _game->Get<UnitFactory>();
    return static_cast<int>(units.GetAllUnit().size() + units.GetAllSecurityPoliceman().size() +
                            units.GetAllClerkPoliceman().size() + units.GetAllRoom4Policeman().size() +
                            units.GetAllAssistantPoliceman().size() + units.GetAllCashiers().size() +
                            units.GetAllWardens().size());
}

int FullPrison::Walkers()
{
    return static_cast<int>(
        std::ranges::count_if(_game->GetEngine().GetNavigation().Agents(), &NavMeshAgent::IsUnderWay));
}

Vec3 FullPrison::RandomPlace()
{
    // Braces are evaluated left to right, so x is drawn before z and the order of the draws is
    // fixed. The point may lie off the mesh; Nearest then moves it onto the walkable floor.
    const Vec3 place{_random.Range(PLAN_MIN.x, PLAN_MAX.x), 0, _random.Range(PLAN_MIN.y, PLAN_MAX.y)};
    return _game->GetEngine().GetNavigation().Mesh()->Nearest(place).Point;
}

} // namespace cellblock
