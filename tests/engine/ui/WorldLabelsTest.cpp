#include "engine/ui/WorldLabels.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <vector>

namespace cellblock
{
namespace
{

TEST(WorldLabels, ABoxUnderTheInterfaceTakesTheShortestWayIntoTheOpen)
{
    // On the 540 x 1170 screen: a bar along the top, a button at the left below it, a strip along the bottom.
    const std::vector<Rect> covers{{{0, 1000}, {540, 170}}, {{0, 700}, {150, 200}}, {{0, 0}, {540, 60}}};
    struct Case
    {
        const char* What;
        Rect Box;
        Vec2 Moved;
    };
    const Case cases[] = {
        {"clear of everything", {{200, 500}, {80, 60}}, {0, 0}},
        {"a little under the bar", {{200, 980}, {80, 60}}, {0, -40}},
        {"mostly to the right of the button", {{120, 750}, {80, 60}}, {30, 0}},
        {"over the strip", {{300, 20}, {80, 60}}, {0, 40}},
        {"in the corner under the bar, half off the screen", {{-20, 950}, {80, 60}}, {20, -10}},
        {"under the bar, where going up leaves the screen", {{200, 1140}, {80, 60}}, {0, -200}},
        {"over the right edge", {{500, 500}, {80, 60}}, {-40, 0}},
    };
    for (const auto& [what, box, moved] : cases)
        EXPECT_THAT(OutFromUnder(box, covers, {540, 1170}), IsNear(moved, 1e-3f)) << what;

    // Where nothing is open it stays.
    const std::vector<Rect> everywhere{{{0, 0}, {540, 1170}}};
    EXPECT_EQ(OutFromUnder({{200, 500}, {80, 60}}, everywhere, {540, 1170}), Vec2(0, 0));
}

class WorldLabelsTest : public EngineTest
{
protected:
    std::vector<WorldLabel> Place()
    {
        std::vector<WorldLabel> labels;
        std::vector<Rect> covers;
        PlaceWorldLabels(_engine, labels, covers);
        return labels;
    }

    SceneObject& _lens = Spawn(R"({"position": [0, 4.2, -2.4], "rotation": [60, 0, 0], "components": {"Camera": {}}})");
    const Camera& _camera = *_lens.GetComponent<Camera>();

    /// A bubble over a head, turned to the camera: 60 pixels of the canvas are 0.18 of the world.
    static constexpr const char* BUBBLE = R"({"position": [0, 0.6, 0],
        "components": {"Canvas": {"space": "WorldOnTop", "billboard": true}},
        "children": [{"name": "Body", "scale": 0.003, "components": {"RectTransform": {"size": 60}, "Image": {}}}]})";
};

TEST_F(WorldLabelsTest, ABubbleUnderAButtonIsDrawnBesideItAndOneBeyondTheScreenStays)
{
    SceneObject& bubble = Spawn(BUBBLE);
    Run(FRAME);
    std::vector<WorldLabel> labels = Place();
    ASSERT_EQ(labels.size(), 1u);
    const Rect free = labels[0].Box;
    EXPECT_EQ(labels[0].Moved, Vec2(0, 0));
    ASSERT_GT(free.Size.x, 10.0f);

    // A button over the bubble's left half: it moves right, clear of the button, and is drawn there.
    SceneObject& screen = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {"space": "Screen"}},
        "children": [{"name": "Button", "components": {"RectTransform": {"anchor": [0, 0], "pivot": [0, 0]},
                                                        "Cover": {}}}]})");
    auto& button = *screen.Find("Button")->GetComponent<RectTransform>();
    const float scale =
        screen.GetComponent<RectTransform>()->WorldRect().Size.x / screen.GetComponent<RectTransform>()->Size().x;
    button.SetSize(Vec2(free.Center().x, 1170) / scale);
    Run(FRAME);
    labels = Place();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_THAT(labels[0].Moved, IsNear(Vec2(free.Size.x / 2, 0), 1.0f));
    EXPECT_THAT(labels[0].Box.Min, IsNear(Vec2(free.Center().x, free.Min.y), 1.0f));
    const Vec3 drawnAt = _camera.WorldToScreen(bubble.Position() + labels[0].Offset);
    EXPECT_THAT(Vec2(drawnAt), IsNear(Vec2(_camera.WorldToScreen(bubble.Position())) + labels[0].Moved, 0.5f));

    // Once what it stands over and most of itself are off the screen, it is not brought back in.
    bubble.SetPosition({-3, 0.6f, 0});
    Run(FRAME);
    labels = Place();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].Moved, Vec2(0, 0));
}

} // namespace
} // namespace cellblock
