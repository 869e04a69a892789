#include "engine/Engine.h"
#include "engine/graphics/DrawnShapes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/stations/StationTest.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/cells/SeatView.h"
#include "game/stations/rewards/RewardPoint.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace cellblock
{

namespace
{

/// The officer's body seen from above, as wide as his collider.
constexpr float BODY_RADIUS = 0.12f;

/// How far his body reaches over the drawing, or stays off it.
constexpr float OVER = 0.02f;
constexpr float OFF = 0.05f;

/// What reaches lower than this stops him.
constexpr float KNEE = 0.2f;

struct ZoneKind
{
    const char* Name;
    PointType Type;
    int Place;

    /// Under the station: the zone, and what shows it on the floor.
    const char* Zone;
    const char* Drawing;

    /// Whether the zone acts by its own trigger rather than through an InteractiveView.
    bool PaysByItself = false;
};

/// Every kind of place that the officer sets off by standing on it.
const ZoneKind KINDS[] = {
    {"a cell's buy zone", PointType::CellType1, 1, "BuyZone", "BuyZone/Frame"},
    {"the wing's buy zone", PointType::BuyPoint, 3, ".", "BuyZone/Frame", true},
    {"a register's serving place", PointType::CashRegister, 0, "Service", "Service/Ring/Look"},
    {"a register's pile", PointType::CashRegister, 0, "Pile", "Pile/Look"},
    {"a generator", PointType::BaseGenerator, 0, "Zone", "Zone/Ring/Look"},
    {"room 1's hiring point", PointType::UpgradePolicePoint, 0, "Zone", "Zone/Ring/Look"},
    {"the court's hiring point", PointType::UpgradePolicePoint, 3, "Zone", "Zone/Ring/Look"},
    {"the visitors' hiring point", PointType::UpgradePolicePoint, 4, "Zone", "Zone/Ring/Look"},
    {"a reward point", PointType::RewardPoint, 0, "Claim", "Claim/Ring/Look"},
    {"the garage's bin", PointType::Trash, 1, "Zone", "Zone/Ring/Look"},
    {"the judge's circle", PointType::JudgePoint, 0, "Bench/Exhibits", "Bench/Exhibits/Ring/Look"},
    {"a visitors' counter", PointType::VisitorPoint, 1, "BuyZone", "Seat/Counter/Spot"},
    {"a car's delivery place", PointType::PoliceCarPoint, 0, "BuyZone", "Crew/Spot"},
};

/// The outline of what is drawn: its widest part.
Shape DrawingOf(const SceneObject& drawing)
{
    const std::vector<DrawnPart> parts = DrawnPartsUnder(drawing);
    if (parts.empty())
        throw std::runtime_error(fmt::format("nothing is drawn at {}", drawing.Path()));
    const auto area = [](const DrawnPart& part) {
        const Rect footprint = part.Outline.Footprint();
        return footprint.Size.x * footprint.Size.y;
    };
    return std::ranges::max(parts, {}, area).Outline;
}

/// Where the officer stands, seen from the drawing's middle along a direction, for his body's edge to lie at that
/// distance from the drawing's edge (below zero over it).
Vec2 StandingPlace(const Shape& drawing, Vec2 direction, float edgeDistance)
{
    const Vec2 middle = ToPlan(drawing.Center);
    float near = 0;
    float far = 3;
    for (int step = 0; step < 40; ++step)
    {
        const float mid = (near + far) / 2;
        const float gap = drawing.ClearanceOf(middle + direction * mid).Distance - BODY_RADIUS;
        (gap < edgeDistance ? near : far) = mid;
    }
    return middle + direction * near;
}

class ZonesTest : public StationTest
{
protected:
    ZonesTest()
    {
        Start();
        for (int area : {GARAGE, COURT, VISITORS, WING})
            OpenArea(area);
        Soft().SetValue(100000);
    }

    BasePointView& StationOf(const ZoneKind& kind)
    {
        if (kind.Type == PointType::BaseGenerator || kind.Type == PointType::RewardPoint ||
            kind.Type == PointType::Trash || kind.Type == PointType::JudgePoint ||
            kind.Type == PointType::PoliceCarPoint)
            return *Get<PointsFactory>().GetPointsViewTypeOf(kind.Type).at(kind.Place);
        if (kind.Type == PointType::UpgradePolicePoint)
        {
            for (BasePointView* point : Get<PointsFactory>().GetPointsViewTypeOf(kind.Type))
            {
                if (point->Object().Path().find(kind.Place == 3   ? "Court"
                                                : kind.Place == 4 ? "Visitors"
                                                                  : "Room1") != std::string::npos)
                    return *point;
            }
        }
        return Station(kind.Type, kind.Place);
    }

    /// Whether the zone noticed him once he was put at the place with the finger lifted. Nothing when a solid keeps him
    /// from standing there at all.
    std::optional<bool> SetsOff(BasePointView& station, SceneObject& zone, bool paysByItself, Vec2 place)
    {
        StepAside();
        // What was paid at the last place is taken back, so that the station is never bought.
        for (BasePointView::PointPrice& price : station.Prices)
            price.Current = 0;
        int entered = 0;
        auto* view = zone.GetComponent<InteractiveView>();
        if (view)
            view->OnPlayerEnter.Add([&] { ++entered; });
        const float before = Soft().Value();

        Get<PlayerView>().SetPosition(FromPlan(place));
        Run(0.6f);
        if (view)
            view->OnPlayerEnter.Clear();
        if (glm::distance(ToPlan(Get<PlayerView>().PlayerPosition()), place) > 0.01f)
            return std::nullopt;
        return paysByItself ? Soft().Value() < before : entered > 0;
    }
};

TEST_F(ZonesTest, EveryKindOfZoneActsWhereverHisBodyIsOverItsDrawingAndNowhereElse)
{
    for (const ZoneKind& kind : KINDS)
    {
        SCOPED_TRACE(kind.Name);
        BasePointView& station = StationOf(kind);
        if (kind.Type == PointType::RewardPoint)
            station.CompleteBuy(true);
        SceneObject* zone = station.Object().Find(kind.Zone);
        SceneObject* drawn = station.Object().Find(kind.Drawing);
        ASSERT_TRUE(zone && drawn) << station.Object().Path();
        const Shape drawing = DrawingOf(*drawn);

        int tried = 0;
        for (int step = 0; step < 8; ++step)
        {
            const float angle = step * std::numbers::pi_v<float> / 4;
            const Vec2 direction{std::cos(angle), std::sin(angle)};
            SCOPED_TRACE(fmt::format("towards ({:.2f}, {:.2f})", direction.x, direction.y));
            const auto over = SetsOff(station, *zone, kind.PaysByItself, StandingPlace(drawing, direction, -OVER));
            const auto off = SetsOff(station, *zone, kind.PaysByItself, StandingPlace(drawing, direction, OFF));
            if (over)
            {
                EXPECT_TRUE(*over) << "his body over the drawing's edge set nothing off";
            }
            if (off)
            {
                EXPECT_FALSE(*off) << "he set it off from beside the drawing";
            }
            tried += over.has_value() && off.has_value();
        }
        EXPECT_GE(tried, 1) << "solids keep him off all of its edge";
    }
}

struct SeatKind
{
    const char* Name;
    PointType Type;
    int Place;
};

/// Every kind of seat on which somebody waits to be taken.
const SeatKind SEATS[] = {
    {"room 1's bench", PointType::PrisonerPoint, 1},
    {"the wing's bench", PointType::PrisonerPoint, 2},
    {"the court's pew", PointType::ConvictedPoint, 0},
};

class SeatsTest : public ZonesTest
{
protected:
    SeatsTest() { Station(PointType::PrisonerPoint, 2).CompleteBuy(true); }

    /// The first to sit down on one of the station's seats, once he sits there.
    AIUnit& SeatedAt(const BasePointView& seats)
    {
        AIUnit* found = nullptr;
        const auto find = [&] {
            for (AIUnit* unit : Get<UnitFactory>().GetAllUnit())
            {
                const SeatView* seat = unit->CurrentSeat();
                if (!found && unit->State() == UnitState::Waiting && seat && IsUnder(seat->Object(), seats.Object()))
                    found = unit;
            }
            return found != nullptr;
        };
        if (!RunUntil(find, 60))
            throw std::runtime_error("nobody sat down there");
        return *found;
    }

    static bool IsUnder(const SceneObject& object, const SceneObject& ancestor)
    {
        for (const SceneObject* at = &object; at; at = at->Parent())
        {
            if (at == &ancestor)
                return true;
        }
        return false;
    }

    /// Sends him out of the level, as if he had left by an exit, to make room for the next.
    static void LetGo(AIUnit& follower) { follower.OnLeaving.Raise(follower); }

    /// How far in front of the seat the solid that he sits on ends.
    float EdgeOf(const SeatView& seat)
    {
        const Vec2 middle = ToPlan(seat.Pos().Position());
        const Vec2 ahead = glm::normalize(ToPlan(seat.Pos().Forward()));
        const SceneObject& root = _game->GetEngine().GetScene().Root();
        for (const Collider* solid : root.GetComponentsInChildren<Collider>())
        {
            const Shape shape = solid->WorldShape();
            if (!solid->BlocksBodies() || !solid->IsEnabled() || !shape.ObstructsUpTo(KNEE) ||
                shape.ClearanceOf(middle).Distance > 0)
                continue;
            float edge = 0;
            while (shape.ClearanceOf(middle + ahead * edge).Distance <= 0)
                edge += 0.001f;
            return edge;
        }
        throw std::runtime_error(fmt::format("nothing solid under {}", seat.Object().Path()));
    }

    /// Puts him at a distance in front of the seated one, and tells whether he led him away with the finger lifted.
    bool TakesFrom(AIUnit& seated, float distance)
    {
        const Vec3 ahead = seated.CurrentSeat()->Pos().Forward();
        Get<PlayerView>().SetPosition(OnFloor(seated.Object().Position() + ahead * distance));
        Run(0.6f);
        return seated.State() == UnitState::Following;
    }
};

TEST_F(SeatsTest, AWaitingPrisonerIsTakenFromTheOpenSideOfHisSeatAndNotFromBeside)
{
    for (const SeatKind& kind : SEATS)
    {
        SCOPED_TRACE(kind.Name);
        BasePointView& seats = Station(kind.Type, kind.Place);
        AIUnit& first = SeatedAt(seats);
        const float touch = BODY_RADIUS + first.Object().GetComponent<CapsuleCollider>()->Radius();
        EXPECT_FALSE(TakesFrom(first, touch + OFF)) << "taken from beside him";
        EXPECT_TRUE(TakesFrom(first, touch - OVER)) << "his body over him did not take him";
        LetGo(first);
        StepAside();

        // Pressed against the seat's edge, whether the other sits down before he comes or after.
        AIUnit& second = SeatedAt(seats);
        const SeatView& left = *second.CurrentSeat();
        const float edge = EdgeOf(left) + BODY_RADIUS + 0.005f;
        EXPECT_TRUE(TakesFrom(second, edge)) << "not taken from the seat's edge";
        LetGo(second);

        // He already stands there when the next one sits down, on the seat that has just been left.
        Get<PlayerView>().SetPosition(OnFloor(left.Pos().Position() + left.Pos().Forward() * edge));
        const auto isLeading = [this] { return !Get<UnitFactory>().GetAllUnitsFromPlayer().empty(); };
        const auto hasSatDown = [&] {
            return std::ranges::any_of(Get<UnitFactory>().GetAllUnit(), [&](const AIUnit* unit) {
                return unit->CurrentSeat() == &left && unit->State() == UnitState::Waiting;
            });
        };
        const bool isTaken = RunUntil([&] { return isLeading() || hasSatDown(); }, 60) && RunUntil(isLeading, 0.6f);
        EXPECT_TRUE(isTaken) << "the one who sat down against him stays seated";
        for (AIUnit* follower : std::vector(Get<UnitFactory>().GetAllUnitsFromPlayer()))
            LetGo(*follower);
        StepAside();
    }
}

} // namespace

} // namespace cellblock
