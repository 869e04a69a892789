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
#include <functional>
#include <map>
#include <numbers>

namespace cellblock
{

namespace
{

/// The officer's figure as drawn: as wide as his cap, and as tall as he is with it.
constexpr float FIGURE_RADIUS = 0.13f;
constexpr float FIGURE_HEIGHT = 0.51f;

/// A seated prisoner as drawn: a person, whose knees reach so far ahead of the middle of his seat.
constexpr float PERSON_RADIUS = 0.12f;
constexpr float PERSON_HEIGHT = 0.5f;
constexpr float LAP = 0.2f;

/// How far his figure reaches over the drawing, or stays off it, in the picture.
constexpr float OVER = 0.03f;
constexpr float OFF = 0.05f;

/// What reaches lower than this stops him.
constexpr float KNEE = 0.2f;

/// How far one figure, seen on the floor, is from a shape: below zero over it.
float GapBetween(const Shape& figure, const Shape& shape)
{
    if (figure.ClearanceOf(ToPlan(shape.Center)).Distance < 0)
        return -1;

    // From the shape to the nearest point of the figure's outline, a box.
    const Vec2 across = figure.Right * figure.HalfSize.x;
    const Vec2 along = Vec2(-figure.Right.y, figure.Right.x) * figure.HalfSize.z;
    const Vec2 middle = ToPlan(figure.Center);
    const Vec2 corners[] = {middle - across - along, middle + across - along, middle + across + along,
                            middle - across + along};
    float gap = INFINITY;
    constexpr int SAMPLES = 64;
    for (int side = 0; side < 4; ++side)
    {
        for (int i = 0; i <= SAMPLES; ++i)
        {
            const Vec2 point = glm::mix(corners[side], corners[(side + 1) % 4], static_cast<float>(i) / SAMPLES);
            gap = std::min(gap, shape.ClearanceOf(point).Distance);
        }
    }
    return gap;
}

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

    /// Whether the zone is there only once the station is bought.
    bool IsOfBought = false;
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
    {"a reward point", PointType::RewardPoint, 0, "Claim", "Claim/Ring/Look", false, true},
    {"the garage's bin", PointType::Trash, 1, "Zone", "Zone/Ring/Look"},
    {"the judge's circle", PointType::JudgePoint, 0, "Bench/Exhibits", "Bench/Exhibits/Ring/Look"},
    {"a visitors' counter", PointType::VisitorPoint, 1, "BuyZone", "Seat/Counter/Spot"},
    {"a car's delivery place", PointType::PoliceCarPoint, 0, "BuyZone", "Crew/Spot"},
    {"a single cell's entry", PointType::CellType1, 2, "Entry", "Entry/Mark", false, true},
    {"the holding cell's entry", PointType::CellType2, 1, "Entry", "Entry/Mark"},
    {"the judge's dock", PointType::JudgePoint, 0, "Dock", "Dock/Mark"},
    {"the VIP's carpet", PointType::VIPPrisoner, 0, "Zone", "Zone/Look"},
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

/// How far from a middle along a direction the officer stands for his figure, seen with the eye where it is seen from
/// him, to lie that far from what `gapOf` holds it against in the picture (below zero over it).
template <typename GapOf>
float DistanceFor(Vec2 middle, Vec2 direction, float gap, Vec3 eye, GapOf gapOf)
{
    float near = 0;
    float far = 3;
    for (int step = 0; step < 40; ++step)
    {
        const float mid = (near + far) / 2;
        const Vec2 place = middle + direction * mid;
        const Shape figure = SeenFigure(place, FIGURE_RADIUS, FIGURE_HEIGHT, FromPlan(place) + eye);
        (gapOf(figure, place) < gap ? near : far) = mid;
    }
    return near;
}

/// Where the officer stands, seen from a shape's middle along a direction, for his figure's edge to lie at that
/// distance from the shape's edge in the picture (below zero over it), with the eye where it is seen from him.
Vec2 StandingPlace(const Shape& shape, Vec2 direction, float edgeDistance, Vec3 eye)
{
    const Vec2 middle = ToPlan(shape.Center);
    return middle + direction * DistanceFor(middle, direction, edgeDistance, eye,
                                            [&shape](const Shape& figure, Vec2) { return GapBetween(figure, shape); });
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
        Run(1);
        _eye = _game->GetEngine().GetPhysics().Eye().value() - Get<PlayerView>().PlayerPosition();
    }

    BasePointView& StationOf(const ZoneKind& kind)
    {
        if (kind.Type == PointType::BaseGenerator || kind.Type == PointType::RewardPoint ||
            kind.Type == PointType::Trash || kind.Type == PointType::JudgePoint ||
            kind.Type == PointType::PoliceCarPoint || kind.Type == PointType::VIPPrisoner)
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

        PutAt(place);
        Run(0.6f);
        if (view)
            view->OnPlayerEnter.Clear();
        if (glm::distance(ToPlan(Get<PlayerView>().PlayerPosition()), place) > 0.01f)
            return std::nullopt;
        return paysByItself ? Soft().Value() < before : entered > 0;
    }

    void PutAt(Vec2 place) { StationTest::PutAt(FromPlan(place)); }

    /// Where the eye is seen from the officer, once it has caught up with him.
    Vec3 _eye{0};
};

TEST_F(ZonesTest, EveryKindOfZoneActsWhereverHisFigureIsSeenOverItsDrawingAndNowhereElse)
{
    for (const ZoneKind& kind : KINDS)
    {
        SCOPED_TRACE(kind.Name);
        BasePointView& station = StationOf(kind);
        if (kind.IsOfBought)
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
            const auto over =
                SetsOff(station, *zone, kind.PaysByItself, StandingPlace(drawing, direction, -OVER, _eye));
            const auto off = SetsOff(station, *zone, kind.PaysByItself, StandingPlace(drawing, direction, OFF, _eye));
            if (over)
            {
                EXPECT_TRUE(*over) << "his figure over the drawing's edge set nothing off";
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

TEST_F(ZonesTest, TheFirstCellIsBoughtWhenHeWalksUpAndStopsWithHisFigureJustOverItsFrame)
{
    BasePointView& cell = Station(PointType::CellType1, 1);
    const Shape frame = DrawingOf(*cell.Object().Find("BuyZone/Frame"));
    Soft().SetValue(100);

    // From below, as the tutorial sends him, until his cap is seen over the frame's near edge.
    PutAt(StandingPlace(frame, {0, -1}, 0.5f, _eye));
    Run(0.2f);
    PlayerView& officer = Get<PlayerView>();
    const auto isOver = [&] {
        const Vec2 at = ToPlan(officer.PlayerPosition());
        return GapBetween(SeenFigure(at, FIGURE_RADIUS, FIGURE_HEIGHT, FromPlan(at) + _eye), frame) < -0.01f;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            officer.MoveUnit({0, 1});
            return isOver();
        },
        3));
    officer.MoveUnit({0, 0});
    EXPECT_TRUE(RunUntil([&] { return cell.IsBought(); }, 5)) << "paid " << 100 - Soft().Value() << " and stopped";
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

/// Each seat of a station, none of them tried yet.
std::map<const SeatView*, std::size_t> NoneTried(const BasePointView& seats)
{
    std::map<const SeatView*, std::size_t> tried;
    for (const SeatView* seat : seats.Object().GetComponentsInChildren<SeatView>())
        tried[seat] = 0;
    return tried;
}

class SeatsTest : public ZonesTest
{
protected:
    SeatsTest()
    {
        Station(PointType::PrisonerPoint, 2).CompleteBuy(true);

        // Room for as many as there are seats.
        Get<GameSystem>().AddPrisonersCount(GameParamType::StayPointCount, 20);
        Get<GameSystem>().AddPrisonersCount(GameParamType::StayPointCountExpand, 20);
    }

    /// The first to sit down on one of the station's seats that is wanted, once he sits there.
    AIUnit& SeatedAt(const BasePointView& seats, const std::function<bool(const SeatView&)>& isWanted = {})
    {
        AIUnit* found = nullptr;
        const auto find = [&] {
            found = nullptr;
            for (AIUnit* unit : Get<UnitFactory>().GetAllUnit())
            {
                const SeatView* seat = unit->CurrentSeat();
                if (!found && unit->State() == UnitState::Waiting && seat && IsUnder(seat->Object(), seats.Object()) &&
                    glm::distance(ToPlan(unit->Object().Position()), ToPlan(seat->Pos().Position())) < 0.01f &&
                    (!isWanted || isWanted(*seat)))
                    found = unit;
            }
            return found != nullptr && IsSettled(seats);
        };
        if (!RunUntil(find, 60))
            throw std::runtime_error("nobody sat down there");
        return *found;
    }

    /// Whether nobody is on his way to a seat there, to push past those who sit.
    bool IsSettled(const BasePointView& seats)
    {
        return std::ranges::none_of(Get<UnitFactory>().GetAllUnit(), [&](const AIUnit* unit) {
            const SeatView* seat = unit->CurrentSeat();
            return seat && IsUnder(seat->Object(), seats.Object()) &&
                   glm::distance(ToPlan(unit->Object().Position()), ToPlan(seat->Pos().Position())) > 0.01f;
        });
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

    /// Whether his body could stand at a place, or a solid lower than his knee is in the way.
    bool IsClear(Vec2 place)
    {
        const SceneObject& root = _game->GetEngine().GetScene().Root();
        return std::ranges::none_of(root.GetComponentsInChildren<Collider>(), [&](const Collider* solid) {
            return solid->BlocksBodies() && solid->IsActiveAndEnabled() && solid->WorldShape().ObstructsUpTo(KNEE) &&
                   solid->WorldShape().ClearanceOf(place).Distance < BODY_RADIUS;
        });
    }

    /// The seated one as he is drawn, seen from the eye as it stands over the officer at a place.
    Shape SeatedFigure(const SeatView& seat, Vec2 officer) const
    {
        const Vec2 ahead = glm::normalize(ToPlan(seat.Pos().Forward()));
        const Vec2 feet = ToPlan(seat.Pos().Position()) + ahead * (LAP - PERSON_RADIUS);
        return SeenFigure(feet, PERSON_RADIUS, PERSON_HEIGHT, FromPlan(officer) + _eye);
    }

    /// Where the officer stands, coming from a direction, for his figure to be that far from the seated one's in the
    /// picture; and, when the bench is in his way there, where it stops him on the way in.
    Vec2 PlaceBy(const SeatView& seat, Vec2 direction, float gap)
    {
        const Vec2 middle = ToPlan(seat.Pos().Position());
        float distance = DistanceFor(middle, direction, gap, _eye, [&](const Shape& figure, Vec2 place) {
            return GapBetween(figure, SeatedFigure(seat, place));
        });
        while (!IsClear(middle + direction * distance))
            distance += 0.002f;
        return middle + direction * distance;
    }

    /// Puts him at a place, and tells whether he led the seated one away with the finger lifted.
    bool TakesFrom(AIUnit& seated, Vec2 place)
    {
        PutAt(place);
        Run(0.6f);
        return seated.State() == UnitState::Following;
    }

    void LetAllGo()
    {
        for (AIUnit* follower : std::vector(Get<UnitFactory>().GetAllUnitsFromPlayer()))
            LetGo(*follower);
        StepAside();
    }

    static constexpr float BODY_RADIUS = 0.12f;
};

TEST_F(SeatsTest, ASeatedPrisonerIsTakenWhereTheFiguresTouchAtEverySeatStraightOnAndAtSlants)
{
    // Straight on and at slants from either side: one who sits down on a seat is tried from the next of them.
    const float SLANTS[] = {0, 40, -40};
    for (const SeatKind& kind : SEATS)
    {
        SCOPED_TRACE(kind.Name);
        BasePointView& seats = Station(kind.Type, kind.Place);
        std::map<const SeatView*, std::size_t> tried = NoneTried(seats);
        const auto isDone = [&] {
            return std::ranges::all_of(tried, [&](const auto& seat) { return seat.second == std::size(SLANTS); });
        };

        for (int sittings = 0; !isDone() && sittings < 20 * static_cast<int>(tried.size()); ++sittings)
        {
            // Those on seats done with stay seated, so that the next sit down further along.
            AIUnit& seated = SeatedAt(seats, [&](const SeatView& seat) { return tried.at(&seat) < std::size(SLANTS); });
            const SeatView& seat = *seated.CurrentSeat();
            std::size_t& slant = tried.at(&seat);
            const Vec2 ahead = glm::normalize(ToPlan(seat.Pos().Forward()));

            SCOPED_TRACE(fmt::format("{} at {} degrees", seat.Object().Path(), SLANTS[slant]));
            const float angle = glm::radians(SLANTS[slant++]);
            const Vec2 direction{ahead.x * std::cos(angle) - ahead.y * std::sin(angle),
                                 ahead.x * std::sin(angle) + ahead.y * std::cos(angle)};
            EXPECT_FALSE(TakesFrom(seated, PlaceBy(seat, direction, OFF))) << "taken before the figures touch";
            LetAllGo();
            RunUntil([&] { return IsSettled(seats); }, 10);

            // As soon as they touch, or where the bench stops him on his way to touching him.
            const Vec2 touching = PlaceBy(seat, direction, -OVER);
            const Shape figure = SeenFigure(touching, FIGURE_RADIUS, FIGURE_HEIGHT, FromPlan(touching) + _eye);
            EXPECT_LT(GapBetween(figure, SeatedFigure(seat, touching)), 0)
                << "the bench keeps his figure off the seated one's";
            EXPECT_TRUE(TakesFrom(seated, touching)) << "not taken where the figures touch";
            LetAllGo();
        }
        EXPECT_TRUE(isDone()) << "some seats were never sat on";
    }
}

/// The prison later in the game: every cell bought, so that the entries of those behind the benches are there too.
class SeatsOfAFullPrisonTest : public SeatsTest
{
protected:
    SeatsOfAFullPrisonTest()
    {
        for (PointType type : {PointType::CellType1, PointType::CellType2})
        {
            for (BasePointView* cell : Get<PointsFactory>().GetPointsViewTypeOf(type))
                cell->CompleteBuy(true);
        }
        // Walking up at a slant, he may touch a neighbour first, and still has room for the one he came for.
        Get<PlayerView>().ChangeParamValue(GameParamType::CriminalCapacity, 20);
        Run(0.5f);
    }

    /// Walks him from a place towards the seated one, at a number of frames a second, until his figure touches the
    /// seated one's or the bench stops him, and then lifts the finger; tells whether he leads him away soon after.
    bool TakesWalkingUp(AIUnit& seated, Vec2 from, int framesPerSecond)
    {
        const SeatView& seat = *seated.CurrentSeat();
        PlayerView& officer = Get<PlayerView>();
        PutAt(from);
        const float frame = 1.0f / static_cast<float>(framesPerSecond);
        for (int frames = 0; frames < framesPerSecond / 3; ++frames)
            _game->Step(frame);

        const auto isTaken = [&] { return seated.State() == UnitState::Following; };
        const Vec2 towards = glm::normalize(ToPlan(seat.Pos().Position()) - from);
        Vec2 last = ToPlan(officer.PlayerPosition());
        for (int frames = 0; frames < 3 * framesPerSecond && !isTaken(); ++frames)
        {
            const Vec2 at = ToPlan(officer.PlayerPosition());
            const Shape figure = SeenFigure(at, FIGURE_RADIUS, FIGURE_HEIGHT, FromPlan(at) + _eye);
            const bool isStopped = frames > 10 && glm::distance(at, last) < 1e-4f;
            if (GapBetween(figure, SeatedFigure(seat, at)) < -0.01f || isStopped)
                break;
            last = at;
            officer.MoveUnit(towards);
            _game->Step(frame);
        }
        for (int frames = 0; frames < framesPerSecond / 2 && !isTaken(); ++frames)
        {
            officer.MoveUnit({0, 0});
            _game->Step(frame);
        }
        return isTaken();
    }
};

TEST_F(SeatsOfAFullPrisonTest, ASeatedPrisonerIsTakenWhenHeWalksUpAndStopsWithTheFiguresTouching)
{
    // Straight on and at slants from either side, at a phone's frames and at a fast screen's, from every seat.
    const float SLANTS[] = {0, 40, -40};
    const int RATES[] = {60, 144};
    for (const SeatKind& kind : SEATS)
    {
        SCOPED_TRACE(kind.Name);
        BasePointView& seats = Station(kind.Type, kind.Place);
        std::map<const SeatView*, std::size_t> tried = NoneTried(seats);
        const std::size_t ways = std::size(SLANTS) * std::size(RATES);
        std::size_t walks = 0;
        const auto isDone = [&] {
            return std::ranges::all_of(tried, [&](const auto& seat) { return seat.second == ways; });
        };

        for (int sittings = 0; !isDone() && sittings < 20 * static_cast<int>(tried.size()); ++sittings)
        {
            AIUnit& seated = SeatedAt(seats, [&](const SeatView& seat) { return tried.at(&seat) < ways; });
            const SeatView& seat = *seated.CurrentSeat();
            std::size_t& way = tried.at(&seat);
            const float slant = SLANTS[way % std::size(SLANTS)];
            const int rate = RATES[way / std::size(SLANTS)];
            ++way;
            SCOPED_TRACE(fmt::format("{} at {} degrees, {} frames a second", seat.Object().Path(), slant, rate));

            const Vec2 ahead = glm::normalize(ToPlan(seat.Pos().Forward()));
            const float angle = glm::radians(slant);
            const Vec2 direction{ahead.x * std::cos(angle) - ahead.y * std::sin(angle),
                                 ahead.x * std::sin(angle) + ahead.y * std::cos(angle)};
            const Vec2 touching = PlaceBy(seat, direction, -OVER);
            const Vec2 from = touching + direction * 0.4f;
            if (!IsClear(from))
                continue;
            ++walks;
            EXPECT_TRUE(TakesWalkingUp(seated, from, rate)) << "he stood against him and nothing happened";
            LetAllGo();
        }
        EXPECT_TRUE(isDone()) << "some seats were never sat on";
        EXPECT_GE(walks, 2 * tried.size()) << "solids keep him from walking up to most seats";
    }
}

TEST_F(SeatsOfAFullPrisonTest, OneWhoSitsInFrontOfACellIsTakenAfterHisFigureWasSeenOverItsEntry)
{
    // The first bench stands before the first cells: as he walks about the room, the figures of those who sit there are
    // seen to reach over a cell's entry and off it again, and they are no prisoners of the cell for that.
    BasePointView& seats = Station(PointType::PrisonerPoint, 1);
    for (int sittings = 0; sittings < 3; ++sittings)
    {
        AIUnit& seated = SeatedAt(seats);
        const SeatView& seat = *seated.CurrentSeat();
        SCOPED_TRACE(seat.Object().Path());
        const Vec2 middle = ToPlan(seat.Pos().Position());
        // Half-metre steps, in front of the bench and beside it, out of his reach.
        for (int x = -6; x <= 6; ++x)
        {
            for (int z = -6; z <= 2; ++z)
            {
                const Vec2 offset = Vec2(x, z) * 0.5f;
                const Vec2 place = middle + offset;
                if (IsClear(place) && glm::length(offset) > 1)
                {
                    PutAt(place);
                    Run(0.1f);
                }
            }
        }
        const Vec2 ahead = glm::normalize(ToPlan(seat.Pos().Forward()));
        const Vec2 touching = PlaceBy(seat, ahead, -OVER);
        EXPECT_TRUE(TakesWalkingUp(seated, touching + ahead * 0.4f, 60)) << "he stood against him and nothing happened";
        LetAllGo();
    }
}

TEST_F(SeatsTest, OneWhoSitsDownAgainstHimIsTaken)
{
    for (const SeatKind& kind : SEATS)
    {
        SCOPED_TRACE(kind.Name);
        BasePointView& seats = Station(kind.Type, kind.Place);
        AIUnit& first = SeatedAt(seats);
        const SeatView& seat = *first.CurrentSeat();
        const Vec2 touching = PlaceBy(seat, glm::normalize(ToPlan(seat.Pos().Forward())), -OVER);
        ASSERT_TRUE(TakesFrom(first, touching));
        LetGo(first);

        // He already stands there when the next one sits down, on the seat that has just been left.
        PutAt(touching);
        const auto isLeading = [this] { return !Get<UnitFactory>().GetAllUnitsFromPlayer().empty(); };
        const auto hasSatDown = [&] {
            return std::ranges::any_of(Get<UnitFactory>().GetAllUnit(), [&](const AIUnit* unit) {
                return unit->CurrentSeat() == &seat && unit->State() == UnitState::Waiting;
            });
        };
        const bool isTaken = RunUntil([&] { return isLeading() || hasSatDown(); }, 60) && RunUntil(isLeading, 0.6f);
        EXPECT_TRUE(isTaken) << "the one who sat down against him stays seated";
        LetAllGo();
    }
}

} // namespace

} // namespace cellblock
