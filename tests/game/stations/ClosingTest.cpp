#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/GameLayers.h"
#include "game/stations/StationTest.h"

#include <fmt/format.h>

namespace cellblock
{
namespace
{

/// What rounding leaves of an overlap.
constexpr float TOLERANCE = 3e-3f;

/// The bars' outer face, from the cell's middle.
constexpr float BARS_FACE = -0.58f;

/// The first of the cells that come with the wing's register.
constexpr int WING_CELLS = 6;

/// A cell, by its place, and a frame rate.
using ClosingCase = std::pair<int, float>;

class ClosingTest : public StationTest, public testing::WithParamInterface<ClosingCase>
{
protected:
    ClosingTest() { Start(); }

    PlayerView& Officer() { return Get<PlayerView>(); }

    float OfficerRadius() { return Officer().Object().GetComponent<SphereCollider>()->WorldShape().Radius; }

    /// Two prisoners who follow the officer into a cell's inside.
    std::vector<AIUnit*> LeadTwoInto(const BasePrisonCell& cell)
    {
        std::vector<AIUnit*> followers;
        for (const Vec3& offset : {Vec3(-0.25f, 0, 0.2f), Vec3(0.25f, 0, 0.3f)})
        {
            AIUnit& unit = Await(UnitSkinType::Prisoner1, UnitState::Waiting);
            unit.SetOwner(Officer(), true);
            unit.StartTake(Officer().Object());
            unit.Object().SetPosition(cell.Object().Position() + offset);
            followers.push_back(&unit);
        }
        Officer().SetPosition(cell.Object().Position());
        return followers;
    }

    /// Holds the finger so that the officer walks one way; a zero heading lifts it.
    void Steer(Vec2 pixels)
    {
        const Vec2 anchor{270, 600};
        Input& input = _game->GetEngine().GetInput();
        if (IsZero(pixels))
        {
            if (input.IsPointerHeld())
                input.Post({PointerPhase::Up, anchor});
            return;
        }
        if (!input.IsPointerHeld())
            input.Post({PointerPhase::Down, anchor});
        input.Post({PointerPhase::Move, anchor + pixels});
    }

    /// Plays at a frame rate and fails where anybody who is not in a cell stands in a solid.
    void Play(float seconds, float framesPerSecond, const std::vector<AIUnit*>& followers)
    {
        for (long frame = std::lround(seconds * framesPerSecond); frame > 0; --frame)
        {
            _game->Step(1 / framesPerSecond);
            ExpectClear(Officer().PlayerPosition(), OfficerRadius(), "the officer",
                        [](const Collider& solid) { return solid.BlocksBodies(); });
            for (const AIUnit* unit : followers)
            {
                if (!unit->CurrentCell())
                    ExpectClear(unit->Object().Position(), FOLLOWER_RADIUS, "a follower", StopsAgents);
            }
        }
    }

    static bool StopsAgents(const Collider& solid) { return solid.BlocksAgents() || solid.OpenSide(); }

    void ExpectClear(Vec3 at, float radius, std::string_view who, bool (*stops)(const Collider&))
    {
        for (const ColliderGrid::Entry& entry : _game->GetEngine().GetPhysics().Colliders().Entries())
        {
            if (!entry.Source || !stops(*entry.Source) || entry.Volume.IsFloor() ||
                !entry.Volume.ObstructsUpTo(0.45f) || entry.Layer == GameLayers::PLAYER_LAYER ||
                entry.Layer == GameLayers::AI_LAYER || entry.Layer == GameLayers::CASHIER_LAYER)
                continue;
            ASSERT_GE(entry.Volume.ClearanceOf(ToPlan(at)).Distance, radius - TOLERANCE)
                << who << " stands in " << entry.Source->Object().Path() << " at " << at.x << ", " << at.z;
        }
    }

    /// A person seen from above, as the navigation sees him.
    static constexpr float FOLLOWER_RADIUS = 0.1f;
};

TEST_P(ClosingTest, ACellBoughtRoundTheOfficerAndTwoFollowersPutsThemOutThroughItsBars)
{
    const auto [placeId, framesPerSecond] = GetParam();
    auto& cell = Station<BasePrisonCell>(PointType::CellType1, placeId);
    if (placeId >= WING_CELLS)
    {
        OpenArea(WING);
        Station(PointType::BuyPoint, 3).CompleteBuy(true);
    }
    const std::vector<AIUnit*> followers = LeadTwoInto(cell);
    const float front = cell.Object().Position().z + BARS_FACE;
    Play(0.3f, framesPerSecond, followers);

    cell.CompleteBuy(true);
    Play(1, framesPerSecond, followers);

    // Put out through the bars, he stands in the cell's zone: it takes in the one it has a seat for.
    const auto isInCell = [&cell](const AIUnit* unit) { return unit->CurrentCell() == &cell; };
    EXPECT_EQ(std::ranges::count_if(followers, isInCell), 1);
    EXPECT_LT(Officer().PlayerPosition().z, front - OfficerRadius() + TOLERANCE);
    for (const AIUnit* unit : followers)
    {
        if (!isInCell(unit))
        {
            EXPECT_LT(unit->Object().Position().z, front - FOLLOWER_RADIUS + TOLERANCE);
        }
    }

    // Away, back into the bars and along them: every frame checks that nobody gets in.
    Steer({0, -200});
    Play(1, framesPerSecond, followers);
    Steer({0, 200});
    Play(1.5f, framesPerSecond, followers);
    EXPECT_LT(Officer().PlayerPosition().z, front - OfficerRadius() + TOLERANCE);
    Steer({60, 200});
    Play(0.5f, framesPerSecond, followers);
    Steer({-60, 200});
    Play(0.8f, framesPerSecond, followers);
    EXPECT_LT(Officer().PlayerPosition().z, front - OfficerRadius() + TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(CellsAndFrameRates, ClosingTest,
                         testing::Values(ClosingCase{2, 15}, ClosingCase{3, 60}, ClosingCase{6, 144}),
                         [](const auto& info) {
                             return fmt::format("Cell{}At{}", info.param.first, static_cast<int>(info.param.second));
                         });

} // namespace
} // namespace cellblock
