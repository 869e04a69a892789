/*
 * Builds models and scenes from small pieces of JSON, lets the engine run for a set time, and
 * compares what comes out with figures worked out by hand. The mesh tests go from a part's text
 * through a model to its triangles, and measure volume and colour there. The camera tests project
 * points to pixels, so they depend on the screen's size and on the frames run before the reading.
 * The last tests count live particles and turn drawn models into outlines on the floor.
 */
#include "engine/data/ContentError.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawnShapes.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TriangleMesh.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <numbers>

namespace cellblock
{

namespace
{

class GraphicsTest : public EngineTest
{
protected:
    // Takes the JSON of one part and wraps it in a model of its own, so that a refused part throws
    // out of this call, as BrokenPartsAreRefused expects.
    TriangleMesh Build(const std::string& part, const Palette& palette = {})
    {
        return TriangleMesh::Build(Model(DataNode::Parse("m.json", R"({"parts": [)" + part + "]}"), _content), palette);
    }

    static std::size_t Alive(const ParticleSystem& system)
    {
        std::vector<ParticleSystem::Particle> particles;
        system.Collect(NO_ROTATION, particles);
        return particles.size();
    }
};

/// Comes out right only if the mesh is closed and every triangle faces outwards.
float Volume(const TriangleMesh& mesh)
{
    // Each triangle spans a tetrahedron with the origin, and their signed volumes add up to that
    // of a closed mesh. Shifting all corners by 3 leaves that sum alone but moves the origin off
    // the mesh: a face in a plane through the origin would add 0, and its absence or wrong winding
    // would go unnoticed.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.OpaqueIndices.size(); i += 3)
    {
        const auto corner = [&](std::size_t n) { return mesh.Vertices[mesh.OpaqueIndices[i + n]].Position + 3.0f; };
        // A sixth of the triple product is the tetrahedron's signed volume, so a triangle wound
        // the wrong way is subtracted.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

} // namespace

TEST_F(GraphicsTest, SolidsAreClosedAndFaceOutwards)
{
    constexpr float PI = std::numbers::pi_v<float>;
    // The volumes follow from the textbook formulas. The limb is a ball of radius 1 cut in two, 4
    // PI / 3, with a cylinder 2 long between the halves, 2 PI. The prism is a square of area 2,
    // drawn out by 2. The last box has 3 copies, 2 apart, and the mirror doubles them to 6.
    const std::pair<std::string, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [1, 2, 3], "round": 0.05})", 6},
        {R"({"sphere": [1, 2, 1]})", 8 * PI / 3},
        {R"({"dome": 1})", 2 * PI / 3},
        {R"({"limb": [1, 0, 0, 0, 2, 0, 0]})", 10 * PI / 3},
        {R"({"rod": [1, 0, 2, 0, 0, 0, 0]})", 2 * PI},
        {R"({"cone": [1, 3]})", PI},
        {R"({"torus": [2, 1]})", 4 * PI * PI},
        {R"({"prism": [2, 1, 0, 0, 1, -1, 0, 0, -1]})", 4},
        {R"({"box": [1, 1, 1], "at": [2, 0, 0], "repeat": [3, 0, 2, 0], "mirror": "x"})", 6},
    };
    // The 3 percent cover the flat facets of round solids and the edges that rounding takes off:
    // the rounded box loses about 0.013 of its 6, and 0.18 is allowed.
    for (const auto& [part, volume] : cases)
        EXPECT_NEAR(Volume(Build(part)), volume, volume * 0.03f) << part;
}

TEST_F(GraphicsTest, APaletteReachesTheNamedColoursOfAnIncludedModel)
{
    _content.Override("models/inner.json",
                      R"({"colors": {"suit": "#FF0000"}, "parts": [{"sphere": 1, "color": "suit"}]})");
    EXPECT_EQ(Build(R"({"model": "inner"})").Vertices[0].Paint, glm::u8vec4(255, 0, 0, 255));
    // Colours given where the model is included replace those the model names itself.
    EXPECT_EQ(Build(R"({"model": "inner", "colors": {"suit": "#00FF00"}})").Vertices[0].Paint,
              glm::u8vec4(0, 255, 0, 255));
    // The palette handed to the build reaches down into the included model too. Its channels run
    // from 0 to 1 and end up as bytes, so a blue of 1 becomes 255.
    EXPECT_EQ(Build(R"({"model": "inner"})", {{{"suit", {0, 0, 1}}}}).Vertices[0].Paint, glm::u8vec4(0, 0, 255, 255));
}

TEST_F(GraphicsTest, BrokenPartsAreRefused)
{
    // In turn: no solid at all, a box with two sizes, a size of zero, an unknown colour, a bone in
    // a model without any, two solids in one part, and two nested repeats that would make 999 *
    // 999 = 998001 copies.
    for (const char* part : {R"({})", R"({"box": [1, 1]})", R"({"sphere": 0})", R"({"sphere": 1, "color": "none"})",
                             R"({"sphere": 1, "bone": "Head"})", R"({"sphere": 1, "box": [1, 1, 1]})",
                             R"({"sphere": 1, "repeat": [[999, 1, 0, 0], [999, 0, 1, 0]]})"})
    {
        EXPECT_THROW(Build(part), ContentError) << part;
    }
}

TEST_F(GraphicsTest, ScreenAndWorldAgreeAndNoWindowCutsTheSidesOff)
{
    // From 4.2 up and tilted down by 57 degrees, the middle of the view meets the floor at z =
    // -2.4 + 4.2 / tan(57) = 0.33. The point tested therefore lies to the right of the middle and
    // above it.
    Camera& camera = *Spawn(R"({"position": [0, 4.2, -2.4], "rotation": [57, 0, 0], "components": {"Camera": {}}})")
                          .GetComponent<Camera>();
    const Vec3 point{1.2f, 0, 1};
    const Vec3 ahead = camera.Object().Position() + camera.Object().Rotation() * FORWARD * 5.0f;
    for (const Vec2& size : {Vec2(540, 1170), Vec2(300, 1170), Vec2(1600, 900)})
    {
        for (const Vec2& shift : {Vec2(0, 0), Vec2(0, -0.25f), Vec2(0.1f, 0.2f)})
        {
            _engine.GetScreen().Size = size;
            camera.Shift = shift;
            const Vec2 pixel = camera.WorldToScreen(point);
            // Only the unshifted view has to show the point, as a shift may carry it out of the
            // window.
            if (shift == Vec2(0, 0))
            {
                EXPECT_TRUE((Rect{size / 2.0f, size / 2.0f}.Contains(pixel))) << size.x;
            }

            // The lens is shifted: what lies straight ahead moves by the shift, and the rays still meet the world.
            EXPECT_THAT(Vec2(camera.WorldToScreen(ahead)), IsNear((shift + 1.0f) / 2.0f * size, 0.5f));
            // Going along the ray by the distance to the point must land on it, which holds only
            // if the direction has length 1.
            const Ray ray = camera.ScreenToRay(pixel);
            EXPECT_THAT(ray.Origin + ray.Direction * glm::distance(ray.Origin, point), IsNear(point, 1e-3f));
        }
    }
}

TEST_F(GraphicsTest, TheFollowCameraStaysWhereItIsPutAndResumesWithoutAJump)
{
    SceneObject& rig = Spawn(R"({"children": [{"name": "Target", "position": [3, 0, 0]},
        {"name": "Eye", "components": {"Camera": {}}},
        {"name": "Follower", "components": {"FollowCamera": {"follow": "Target", "offset": [0, 4, 0]}}}]})");
    FollowCamera& follower = *rig.GetComponentInChildren<FollowCamera>();
    const SceneObject& eye = *rig.Find("Eye");
    // One frame is enough for the eye to stand at the target plus the offset, (3, 0, 0) + (0, 4,
    // 0).
    Run(FRAME);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(3, 4, 0), 1e-4f));

    // With nobody to follow, the follower's own position and field of view are what the camera
    // takes over.
    follower.Follow = nullptr;
    follower.FieldOfView = 40;
    follower.Object().SetPosition({4, 4, 0});
    Run(1);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(4, 4, 0), 1e-4f));
    EXPECT_EQ(eye.GetComponent<Camera>()->FieldOfView, 40);

    follower.Follow = rig.Find("Target");
    Run(FRAME);
    // The way back is 1 long, from x = 4 to x = 3. Less than a fifth of it may be covered in the
    // first frame, or the picture would jump.
    EXPECT_GT(eye.Position().x, 3.8f);
    Run(2);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(3, 4, 0), 1e-3f));
}

TEST_F(GraphicsTest, TheFollowCameraFramesItsTargetHalfwayUpWhatTheInterfaceLeavesOpen)
{
    SceneObject& rig = Spawn(R"({"children": [{"name": "Target", "position": [1, 0, 2]},
        {"name": "Lens", "rotation": [57.3, 0, 0],
         "components": {"Camera": {}, "FollowCamera": {"follow": "Target", "framedHeight": 0.25}}}]})");
    // The card hangs from the top edge and is 600 units high, which make 300 pixels here: the
    // canvas has half a pixel to the unit.
    SceneObject& card = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {"space": "Screen"}},
        "children": [{"name": "Card", "position": [0, -300, 0],
                      "components": {"RectTransform": {"anchor": [0.5, 1], "size": [1000, 600]}, "Cover": {}}}]})");
    const Camera& camera = *rig.GetComponentInChildren<Camera>();
    const Vec3 framed = rig.Find("Target")->Position() + UP * 0.25f;

    // On the 540 x 1170 screen the card hides the top 300 pixels, from its first frame on and until it goes.
    Run(FRAME);
    // Below the card 1170 - 300 = 870 pixels stay open, and their middle is at 435. Without the
    // card it is 1170 / 2 = 585.
    EXPECT_THAT(Vec2(camera.WorldToScreen(framed)), IsNear(Vec2(270, 435), 1.0f));
    const Vec3 lens = rig.Find("Lens")->Position();
    card.SetActive(false);
    Run(2);
    EXPECT_THAT(Vec2(camera.WorldToScreen(framed)), IsNear(Vec2(270, 585), 1.0f));
    // The lens itself has not moved between the two pictures. The framing comes from shifting the
    // view, by 2 * 435 / 1170 - 1 = -0.26 while the card is there.
    EXPECT_THAT(rig.Find("Lens")->Position(), IsNear(lens, 1e-4f));
}

TEST_F(GraphicsTest, TheFollowCameraMovesAllOfWhatItKeepsInViewOutFromUnderAButton)
{
    SceneObject& rig = Spawn(R"({"children": [{"name": "Target", "position": [1, 0, 2]},
        {"name": "Lens", "rotation": [57.3, 0, 0],
         "components": {"Camera": {}, "FollowCamera": {"follow": "Target", "framedHeight": 0.25}}}]})");
    auto& follower = *rig.GetComponentInChildren<FollowCamera>();
    const Camera& camera = *rig.GetComponentInChildren<Camera>();
    const Vec3 foot{0, 0, 4};
    const Vec3 top = foot + UP * 0.4f;
    // The camera has to be at rest before the foot's pixel is read, because the button is laid out
    // around that pixel.
    Run(2);
    const Vec2 seen = Vec2(camera.WorldToScreen(foot));

    // A button at the left edge that ends 20 pixels short of the line from its foot to its top, but not of its ring.
    SceneObject& button = *Spawn(R"({"components": {"RectTransform": {}, "Canvas": {"space": "Screen"}},
        "children": [{"name": "Button", "components": {"RectTransform": {"anchor": [0, 0], "pivot": [0, 0], "size": 100},
            "Cover": {}}}]})")
                               .Find("Button");
    auto& rect = *button.GetComponent<RectTransform>();
    // Pixels to the canvas unit, read off the button while it is still 100 units wide. Sizes and
    // positions are set in units, so pixels are divided by it: at 0.5, 160 pixels are 320 units.
    const float scale = rect.WorldRect().Size.x / 100;
    const float width = seen.x - 20;
    rect.SetSize(Vec2(width, 160) / scale);
    rect.SetAnchoredPosition(Vec2(0, seen.y - 80) / scale);
    Run(FRAME);
    // If the button were not where the pixels say, isUnder would compare with the wrong edges, so
    // the test ends here.
    ASSERT_THAT(rect.WorldRect().Min, IsNear(Vec2(0, seen.y - 80), 1.0f));

    // Projects the ring of 0.25 round the foot, and the top, through the camera as it stands at
    // the call. The button reaches the screen's left edge, so three of its sides are enough to
    // tell an overlap.
    const auto isUnder = [&] {
        const auto at = [&camera](Vec3 point) { return Vec2(camera.WorldToScreen(point)); };
        const float left = at(foot - RIGHT * 0.25f).x;
        const float low = std::min(at(foot - FORWARD * 0.25f).y, at(top).y);
        const float high = std::max(at(foot + FORWARD * 0.25f).y, at(top).y);
        return left < width && low < seen.y + 80 && high > seen.y - 80;
    };

    // A bare line from foot to top is already 20 pixels clear, so the view stays and the ring
    // remains under the button. Once the half width counts, the view has to give way until the
    // ring is out as well.
    for (const float halfWidth : {0.0f, 0.25f})
    {
        follower.KeptInView = FollowCamera::Kept{foot, top, halfWidth};
        Run(2);
        EXPECT_EQ(isUnder(), halfWidth == 0) << "half width " << halfWidth;
    }
}

TEST_F(GraphicsTest, ABurstEndsByItselfAndAStoppedLoopDiesOut)
{
    _content.Override("models/dot.json", R"({"parts": [{"disc": 1}]})");
    // Two components of one type need different keys in the JSON, hence the suffix after the hash.
    // The burst is the first in the list and the loop the second.
    const auto systems = Spawn(R"({"components": {
        "ParticleSystem": {"emitters": [{"model": "dot", "count": 10}]},
        "ParticleSystem#loop": {"loop": true, "playOnEnable": true, "emitters": [{"model": "dot", "count": 10}]}}})")
                             .GetComponentsInChildren<ParticleSystem>();
    // Without playOnEnable nothing is emitted until Play, which puts out all ten at once, before
    // any frame.
    EXPECT_EQ(Alive(*systems[0]), 0u);
    systems[0]->Play();
    EXPECT_EQ(Alive(*systems[0]), 10u);

    Run(2.05f);
    EXPECT_EQ(Alive(*systems[0]), 0u);
    EXPECT_FALSE(systems[0]->IsPlaying());
    EXPECT_EQ(Alive(*systems[1]), 10u);

    // Stopping ends the supply but lets the living particles run out. Half are gone after half a
    // second and the rest after a whole one, so their ages were spread evenly.
    systems[1]->Stop();
    Run(0.5f);
    EXPECT_EQ(Alive(*systems[1]), 5u);
    Run(0.5f);
    EXPECT_EQ(Alive(*systems[1]), 0u);
}

TEST_F(GraphicsTest, DrawnShapesKeepTheOutlineOfUprightPartsAndBoxInTiltedOnes)
{
    // Each part stands on an object at (1, 0, 2) that is turned a quarter round. Round parts are drawn as polygons
    // that reach a little less far than their radius between corners.
    struct Case
    {
        const char* Part;
        Shape Expected;
    };
    // The quarter turn takes a part's x axis to -z, so (0.5, 0.3, 0) ends up at (1, 0.3, 1.5). The
    // radius is added to the half size on every side: the rounded box has 0.18 + 0.02 = 0.2, and
    // the flat sphere needs a negative half height, -0.15 + 0.2 = 0.05. The tilted box stands 0.4
    // high and gets a box along the world's axes.
    const Case cases[] = {
        {R"({"box": [0.4, 0.2, 0.1], "at": [0, 0.1, 0]})", {{1, 0.1f, 2}, {0.2f, 0.1f, 0.05f}, 0, {0, -1}}},
        {R"({"box": [0.4, 0.2, 0.1], "round": 0.02, "at": [0, 0.1, 0]})",
         {{1, 0.1f, 2}, {0.18f, 0.08f, 0.03f}, 0.02f, {0, -1}}},
        {R"({"rod": [0.1, 0, 0.3, 0, 0, 0, 0]})", {{1, 0.15f, 2}, {0, 0.05f, 0}, 0.1f, {0, -1}}},
        {R"({"sphere": [0.2, 0.05, 0.2], "at": [0.5, 0.3, 0]})", {{1, 0.3f, 1.5f}, {0, -0.15f, 0}, 0.2f, {0, -1}}},
        {R"({"box": [0.4, 0.2, 0.1], "turn": [0, 0, 90]})", {{1, 0, 2}, {0.05f, 0.2f, 0.1f}, 0, {1, 0}}},
    };
    for (const auto& [part, expected] : cases)
    {
        SceneObject& thing = Spawn(R"({"position": [1, 0, 2], "rotation": [0, 90, 0],
                                       "components": {"MeshRenderer": {}}})");
        const Model model(DataNode::Parse("m.json", std::string(R"({"parts": [)") + part + "]}"), _content);
        thing.GetComponent<MeshRenderer>()->Mesh = &model;

        const std::vector<Shape> shapes = DrawnShapes(*thing.GetComponent<MeshRenderer>());
        ASSERT_EQ(shapes.size(), 1U) << part;
        const Shape& shape = shapes[0];
        EXPECT_THAT(shape.Center, IsNear(expected.Center, 5e-3f)) << part;
        EXPECT_THAT(shape.HalfSize, IsNear(expected.HalfSize, 5e-3f)) << part;
        EXPECT_NEAR(shape.Radius, expected.Radius, 5e-3f) << part;
        // The sign is dropped because an outline is the same whether its axis points one way or
        // the other.
        EXPECT_NEAR(std::abs(glm::dot(shape.Right, expected.Right)), 1, 1e-3f) << part;
        EXPECT_NEAR(shape.Top(), expected.Top(), 5e-3f) << part;
    }
}

} // namespace cellblock
