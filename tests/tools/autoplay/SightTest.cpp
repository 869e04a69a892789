/*
 * Puts simple drawn things and content templates into a loaded game's scene, then checks what the
 * scripted player makes of them, by their drawing and, for zones, also by their colliders. The
 * fixture loads a game through a `Playthrough` that the tests never run; `Place` and `Draw` add to
 * its scene. A test then builds a `Sight` for the player and either looks up points among its
 * solids or hands it to a `Wayfinder`, which says where a zone is and whether he is inside it.
 * Things must be in the scene before the solids are taken, as the tests look at a copy.
 */
#include "autoplay/Sight.h"
#include "autoplay/Playthrough.h"
#include "autoplay/Wayfinder.h"
#include "engine/data/Content.h"
#include "engine/data/DataNode.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "game/units/player/PlayerView.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace cellblock
{
namespace
{

/// Things are put beside each other far from the prison, where nothing else is drawn.
constexpr Vec3 YARD{60, 0, 60};

class SightTest : public testing::Test
{
protected:
    template <class T>
    T& Get()
    {
        return _game->Get<T>();
    }

    // The JSON is read against the game's own content, so it may name a template, as the doors do,
    // or list its components itself, as the zones do.
    SceneObject& Place(std::string_view json)
    {
        Engine& engine = _game->GetEngine();
        const ObjectDef& definition =
            _definitions.emplace_back(DataNode::Parse("test.json", json), engine.GetContent());
        return engine.GetScene().Instantiate(definition, engine.GetScene().Root());
    }

    /// A thing of one part, drawn where it stands in the world.
    SceneObject& Draw(std::string_view part, Vec3 at, SceneObject* parent = nullptr)
    {
        const Model& model = _models.emplace_back(DataNode::Parse("m.json", "{\"parts\": [" + std::string(part) + "]}"),
                                                  _game->GetEngine().GetContent());
        SceneObject& thing = _game->GetEngine().GetScene().CreateObject(
            "Thing", parent ? *parent : _game->GetEngine().GetScene().Root());
        // Set after the parent and in world terms, so that even a thing hung under the player
        // stands out in the yard.
        thing.SetPosition(at);
        thing.AddComponent<MeshRenderer>().Mesh = &model;
        return thing;
    }

    static bool HasSolidAt(const std::vector<Shape>& solids, Vec3 point)
    {
        // Height plays no part, as the point is taken in plan; a negative distance means that it
        // lies within the shape's outline.
        return std::ranges::any_of(solids, [point](const Shape& shape) {
            return !shape.IsFloor() && shape.ClearanceOf(ToPlan(point)).Distance < 0;
        });
    }

    static bool HasFloorAt(const std::vector<Shape>& solids, Vec3 point)
    {
        return std::ranges::any_of(solids, [point](const Shape& shape) {
            return shape.IsFloor() && shape.ClearanceOf(ToPlan(point)).Distance < 0;
        });
    }

    Content _content{{CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR}};
    MemoryPreferences _store;
    // Members are built in the order they are declared, so the content and the store must come
    // before the playthrough made from them, and `_game` after it.
    Playthrough _playthrough{_content, _store, {}};
    Game* _game = &_playthrough.GetGame();
    // A deque leaves its elements where they are when more are added at the end. The renderers
    // hold pointers to the models, which a growing vector would break.
    std::deque<ObjectDef> _definitions;
    std::deque<Model> _models;
};

TEST_F(SightTest, HeTakesForSolidWhatIsDrawnHigherThanHisKneeAndForFloorWhatIsDrawnOnIt)
{
    PlayerView& player = Get<PlayerView>();
    struct Case
    {
        const char* What;
        const char* Part;
        bool IsUnderThePlayer = false;
        bool IsSolid = false;
        bool IsFloor = false;
    };
    // A row that stops after its part expects neither solid nor floor. The rim, 0.06 high, and the
    // seat, 0.09 high, hold the height of his knee between them.
    const Case cases[] = {
        {"a wall", R"({"box": [0.6, 0.5, 0.1], "on": [0, 0, 0]})", false, true},
        {"a kerb he steps over", R"({"box": [0.6, 0.04, 0.1], "on": [0, 0, 0]})"},
        {"a basin's rim just under his knee", R"({"box": [0.6, 0.06, 0.1], "on": [0, 0, 0]})"},
        {"a seat just over his knee", R"({"box": [0.6, 0.09, 0.2], "on": [0, 0, 0]})", false, true},
        {"a sign that hangs above his head", R"({"box": [0.6, 0.1, 0.1], "at": [0, 0.6, 0]})"},
        {"a rug", R"({"quad": [0.6, 0.4], "at": [0, 0.002, 0]})", false, false, true},
        {"a crate that he carries", R"({"box": [0.2, 0.3, 0.2], "on": [0, 0, 0]})", true},
    };
    // Things stand one unit apart and are at most 0.6 wide, so 0.4 stays free between neighbours
    // and a point finds no shape but its own.
    Vec3 at = YARD;
    std::vector<Vec3> places;
    for (const Case& thing : cases)
    {
        Draw(thing.Part, at, thing.IsUnderThePlayer ? &player.Object() : nullptr);
        places.push_back(at);
        at.x += 1;
    }

    Sight sight(_game->GetEngine(), player, true);
    const std::vector<Shape> solids = sight.Solids();
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(HasSolidAt(solids, places[i]), cases[i].IsSolid) << cases[i].What;
        EXPECT_EQ(HasFloorAt(solids, places[i]), cases[i].IsFloor) << cases[i].What;
    }
}

TEST_F(SightTest, ADoorThatOpensForHimIsAWayAndOneThatOpensForOthersIsShutToHim)
{
    // The doors stand two units apart, and each is probed at its middle and again to one side, so
    // that its width is tested too.
    Place(R"({"template": "stations/room_door", "position": [40, 0, 40]})");
    Place(R"({"template": "stations/street_door", "position": [42, 0, 40]})");

    const std::vector<Shape> solids = Sight(_game->GetEngine(), Get<PlayerView>(), true).Solids();
    EXPECT_FALSE(HasSolidAt(solids, {40, 0, 40}));
    EXPECT_FALSE(HasSolidAt(solids, {40.2f, 0, 40}));
    EXPECT_TRUE(HasSolidAt(solids, {42, 0, 40}));
    EXPECT_TRUE(HasSolidAt(solids, {42.3f, 0, 40}));
}

TEST_F(SightTest, AZoneIsWhereItsMarkIsDrawnAndOneThatDrawsNothingIsNowhereToOneWhoSeesOnly)
{
    // The trigger lies off the ring's middle, as a careless one would.
    SceneObject& ring = Place(R"({"position": [40, 0, 40], "components": {
        "CapsuleCollider": {"center": [0.3, 0.2, 0], "radius": 0.2, "height": 0.6, "trigger": true}}})");
    // Hung under the ring, the disc counts as the zone's own drawing. Its middle is at x = 40,
    // while the trigger's is at 40 + 0.3 = 40.3, so the two ways of knowing the zone must give
    // different places.
    Draw(R"({"disc": 0.25, "sides": 32, "at": [0, 0.006, 0]})", ring.Position(), &ring);
    SceneObject& bare = Place(R"({"position": [42, 0, 40], "components": {
        "BoxCollider": {"center": [0.3, 0.2, 0], "size": [0.4, 0.4, 0.4], "trigger": true}}})");

    PlayerView& player = Get<PlayerView>();
    Sight sighted(_game->GetEngine(), player, true);
    Sight physical(_game->GetEngine(), player, false);
    Wayfinder byDrawing(sighted, player);
    Wayfinder byColliders(physical, player);

    EXPECT_THAT(byDrawing.PlaceOf(ring), IsNear(Vec3{40, 0, 40}, 0.01f));
    EXPECT_THAT(byColliders.PlaceOf(ring), IsNear(Vec3{40.3f, 0, 40}, 0.01f));
    EXPECT_TRUE(sighted.Outline(bare).empty());
    // With no outline there is no place to give, and asking for one is an error rather than a
    // guess at the object's position.
    EXPECT_THROW(byDrawing.PlaceOf(bare), std::logic_error);
    EXPECT_THAT(byColliders.PlaceOf(bare), IsNear(Vec3{42.3f, 0, 40}, 0.01f));
    EXPECT_TRUE(sighted.Shows(ring));
    EXPECT_FALSE(sighted.Shows(bare));

    // Any part of his body over the mark is inside; a little beside it is not.
    const float reach = 0.25f + player.Object().GetComponent<Collider>()->WorldShape().Radius;
    // His middle is now 0.03 nearer than the distance at which his round body just touches the
    // disc of radius 0.25; the second spot is 0.03 beyond it.
    player.SetPosition({40 - reach + 0.03f, 0, 40});
    EXPECT_TRUE(byDrawing.IsInside(ring));
    player.SetPosition({40 - reach - 0.03f, 0, 40});
    EXPECT_FALSE(byDrawing.IsInside(ring));
}

} // namespace
} // namespace cellblock
