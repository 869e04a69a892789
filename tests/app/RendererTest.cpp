/*
 * Draws small scenes off screen, and checks the colours in the picture and the numbers of draw
 * calls and triangles. The fixture overrides models and templates in the content, instantiates
 * them in the engine's scene and hands the engine to the renderer. A colour is read where the
 * stage's camera sees a point of the world, or straight from the picture for the user interface.
 * Counts are compared with those of another frame, as the stage has a cost of its own. Where a
 * result takes several frames to settle, a test draws fifteen before it measures.
 */
#include "engine/render/Renderer.h"

#include "app/host/ContentFolders.h"
#include "app/host/Window.h"
#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace cellblock
{

namespace
{

/// A white floor seen from above, with a red post and a blue ball on it.
class RendererTest : public testing::Test
{
protected:
    // The eye is 5 above the middle of the floor and looks straight down, with the post right
    // below it and the ball 1.5 to the side. The overrides come before Add, which loads the stage
    // and the ball template that it names.
    RendererTest()
    {
        _content.Override("models/floor.json", R"({"parts": [{"quad": [9, 9]}]})");
        _content.Override("models/post.json", R"({"parts": [{"box": [0.4, 1, 0.4], "on": 0, "color": "#FF0000"}]})");
        _content.Override("models/ball.json", R"({"parts": [{"sphere": 0.2, "color": "#0000FF"}]})");
        _content.Override("templates/ball.json", R"({"name": "Ball", "position": [0, 0, -1.5],
                                                     "components": {"MeshRenderer": {"model": "ball"}}})");
        _content.Override("templates/stage.json", R"({"children": [{"template": "ball"},
            {"name": "Eye", "position": [0, 5, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}},
            {"components": {"MeshRenderer": {"model": "floor", "still": true}}},
            {"name": "Post", "components": {"MeshRenderer": {"model": "post", "still": true}}}]})");
        _stage = &Add("stage");
    }

    // Loads the template by its name, so an override of it has to come first. The new object hangs
    // below the scene's root, beside the stage and not in it.
    SceneObject& Add(std::string_view name)
    {
        return _engine.GetScene().Instantiate(_content.Load<ObjectDef>(name), _engine.GetScene().Root());
    }

    /// A cashier in the open, and the template of a green roof over his chest, which is not added.
    MeshRenderer& AddFigureAndRoofTemplate()
    {
        _content.Override("models/roof.json", R"({"parts": [{"box": [1, 0.1, 1], "color": "#00FF00"}]})");
        _content.Override("templates/figure.json", R"({"name": "Figure", "position": [1.5, 0, 1.5],
                                                       "components": {"MeshRenderer": {"model": "people/cashier"}}})");
        _content.Override("templates/roof.json", R"({"name": "Roof", "position": [1.5, 1.5, 1],
                                                     "components": {"MeshRenderer": {"model": "roof", "still": true}}})");
        return *Add("figure").GetComponent<MeshRenderer>();
    }

    // Draws a frame of its own, so each call also takes the renderer one frame further. The point
    // has to lie in view, as its pixel is used as an index into the picture.
    glm::ivec3 ColorAt(Vec3 point)
    {
        _renderer.Draw(_engine);
        const Screenshot shot = _renderer.Capture();
        const glm::ivec2 pixel = _stage->GetComponentInChildren<Camera>()->WorldToScreen(point);
        // The camera and the picture count rows from opposite ends, and a pixel takes three bytes.
        // In a picture of 200 by 200, pixel (100, 50) is in row 200 - 1 - 50 = 149 and starts at
        // byte (149 * 200 + 100) * 3 = 89700.
        const std::uint8_t* rgb = &shot.Pixels[((shot.Size.y - 1 - pixel.y) * shot.Size.x + pixel.x) * 3];
        return {rgb[0], rgb[1], rgb[2]};
    }

    // The order of these members counts: the content is built before the engine and the renderer
    // that take it, and the context before the renderer, which is also destroyed first of the two.
    Content _content{ContentFolders()};
    Engine _engine{_content, {.Surface = {{200, 200}}}};
    Window _context{Window::Offscreen()};
    Renderer _renderer{_content};
    SceneObject* _stage = nullptr;
};

} // namespace

TEST_F(RendererTest, AStillThingTakesItsShadowAlongWhenItIsSwitchedOrMoved)
{
    // The post is 0.4 wide and ends at x = 0.2, so this is bare floor. It is 255 without the post,
    // and only the post's shadow makes it darker.
    const Vec3 besidePost{0.5f, 0, 0.05f};
    SceneObject& post = *_stage->Find("Post");
    EXPECT_LT(ColorAt({}).g, 60);
    EXPECT_THAT(ColorAt(besidePost).r, testing::AllOf(testing::Gt(180), testing::Lt(230)));

    post.SetActive(false);
    EXPECT_EQ(ColorAt({}), glm::ivec3(255));
    EXPECT_EQ(ColorAt(besidePost), glm::ivec3(255));

    post.SetActive(true);
    EXPECT_LT(ColorAt(besidePost).r, 230);

    post.SetPosition({0, 0, 1});
    EXPECT_LT(ColorAt({0, 0, 1.2f}).g, 60);
    // The old shadow has to be gone by now, while the one at the new place gets fifteen more
    // frames before it is looked for.
    EXPECT_EQ(ColorAt(besidePost), glm::ivec3(255));
    for (int frame = 0; frame < 15; ++frame)
        _renderer.Draw(_engine);
    EXPECT_LT(ColorAt(besidePost + FORWARD).r, 230);
}

TEST_F(RendererTest, CopiesShareADrawCallAndWhatIsOutOfViewCostsNothing)
{
    // The counts of the first frame are dropped, so that the ones compared come from a frame that
    // follows another.
    _renderer.Draw(_engine);
    const DrawStats before = _renderer.Draw(_engine);
    Add("ball").SetPosition({40, 0, 0});
    EXPECT_EQ(_renderer.Draw(_engine).Triangles, before.Triangles);

    for (int i = 0; i < 200; ++i)
        Add("ball");
    // The 200 copies before it lie in one spot. This one has white floor around it, so a low red
    // proves that a copy is really drawn, and that the calls did not stay the same by leaving it
    // out.
    Add("ball").SetPosition({-2, 0, 0});
    EXPECT_EQ(_renderer.Draw(_engine).DrawCalls, before.DrawCalls);
    EXPECT_LT(ColorAt({-2, 0, 0}).r, 60);
}

TEST_F(RendererTest, OfTheStillSceneryOnlyWhatLiesInViewIsDrawn)
{
    const auto settled = [&] {
        for (int frame = 0; frame < 15; ++frame)
        {
            _engine.Step(0);
            _renderer.Draw(_engine);
        }
        // The counts come from a sixteenth frame, once the still scenery has had time to settle.
        return _renderer.Draw(_engine);
    };
    const DrawStats before = settled();

    // It is merged with the post in the middle of the view, but stands beside the view.
    const Vec3 beside{3.3f, 0, 0.5f};
    _content.Override("templates/post.json", R"({"components": {"MeshRenderer": {"model": "post", "still": true}}})");
    Add("post").SetPosition(beside);
    EXPECT_EQ(settled().Triangles, before.Triangles);

    // From x = 2 the post is 1.3 to the side of the eye instead of 3.3, so now its triangles have
    // to be counted.
    _stage->Find("Eye")->SetPosition({2, 5, 0});
    EXPECT_GT(settled().Triangles, before.Triangles);
    EXPECT_LT(ColorAt(beside + UP * 0.9f).g, 60);
}

TEST_F(RendererTest, AFigureShowsThroughOnlyWhereSomethingCoversIt)
{
    MeshRenderer& figure = AddFigureAndRoofTemplate();
    const Vec3 chest{1.5f, 0.3f, 1.5f};
    const auto settle = [&] {
        for (int frame = 0; frame < 15; ++frame)
            _renderer.Draw(_engine);
    };
    // Takes the calls from one frame and the colour from the next, both with the same setting.
    const auto drawn = [&](SeenThrough through) {
        figure.ShowsThrough = through;
        const DrawStats stats = _renderer.Draw(_engine);
        return std::pair(stats.DrawCalls, ColorAt(chest));
    };

    // In the open his ghost costs nothing.
    settle();
    const auto [inTheOpen, seen] = drawn(SeenThrough::Nothing);
    EXPECT_EQ(drawn(SeenThrough::Everything), std::pair(inTheOpen, seen));

    SceneObject& roof = Add("roof");
    settle();
    const auto [covered, roofColor] = drawn(SeenThrough::Nothing);
    // Shows that the roof does hide his chest, without which the comparison with the ghost would
    // prove nothing.
    EXPECT_GT(roofColor.g, 100);
    const auto [showing, ghost] = drawn(SeenThrough::Everything);
    EXPECT_GT(showing, covered);
    EXPECT_NE(ghost, roofColor);

    roof.SetPosition({-1.5f, 1.5f, -1.5f});
    settle();
    // Both counts are taken anew, as the roof is still in the scene and may need calls that the
    // count in the open did not have.
    EXPECT_EQ(drawn(SeenThrough::Everything).first, drawn(SeenThrough::Nothing).first);
}

TEST_F(RendererTest, WhatAFigureCarriesReadsPlainlyThoughSomethingElseCoversHim)
{
    MeshRenderer& figure = AddFigureAndRoofTemplate();
    Add("roof");
    // Drawn over the roof on the line from the eye to his chest, where it is sheared as props are.
    SceneObject& load = Add("ball");
    const Vec3 eye{0, 5, 0};
    const Vec3 chest{1.5f, 0.3f, 1.5f};
    // The point at height 1.8 on the line from the eye to the chest, which is above the roof at
    // 1.5. Its share of the way is (5 - 1.8) / (5 - 0.3) = 0.68, which gives x and z of about
    // 1.02.
    const Vec3 onTop = glm::mix(eye, chest, (eye.y - 1.8f) / (eye.y - chest.y));
    // The shear shifts a thing along FORWARD in proportion to its height, so the load is set back
    // by as much and appears at onTop.
    load.SetPosition(onTop - FORWARD * PROP_SHEAR * onTop.y);
    MeshRenderer& carried = *load.GetComponent<MeshRenderer>();
    const auto drawn = [&](SeenThrough bearer, SeenThrough itsLoad) {
        figure.ShowsThrough = bearer;
        carried.ShowsThrough = itsLoad;
        for (int frame = 0; frame < 15; ++frame)
            _renderer.Draw(_engine);
        return std::pair(_renderer.Draw(_engine).DrawCalls, ColorAt(onTop));
    };

    const auto [plainCalls, plain] = drawn(SeenThrough::Nothing, SeenThrough::Nothing);
    const auto [calls, seen] = drawn(SeenThrough::Everything, SeenThrough::Everything);
    EXPECT_EQ(seen, plain);
    // Nothing covers the load, so its own setting may add no call to those that its bearer's ghost
    // takes.
    EXPECT_EQ(calls, drawn(SeenThrough::Everything, SeenThrough::Nothing).first);
    EXPECT_GT(calls, plainCalls);
}

TEST_F(RendererTest, AGhostIsDrawnOfNoMoreThanWhatIsCovered)
{
    _content.Override("models/roof.json", R"({"parts": [{"box": [1, 0.1, 1], "color": "#00FF00"}]})");
    _content.Override("models/step.json", R"({"parts": [{"box": [0.4, 0.06, 0.4], "on": 0, "color": "#00FF00"}]})");
    _content.Override("templates/figure.json", R"({"name": "Figure", "position": [1.5, 0, 1.5],
                                                   "components": {"MeshRenderer": {"model": "people/cashier"}}})");
    MeshRenderer& figure = *Add("figure").GetComponent<MeshRenderer>();
    // Gives the triangles that the figure's ghost adds under one cover. The same scene is counted
    // with the ghost off and on, so the stage and the cover cancel out. The cover is destroyed at
    // the end, as the next one must cover him alone.
    const auto ghostTriangles = [&](const std::string& model, Vec3 at) {
        // To fmt a doubled brace is a plain one, so only the single pair takes the model's name.
        _content.Override(
            "templates/cover.json",
            fmt::format(R"({{"components": {{"MeshRenderer": {{"model": "{}", "still": true}}}}}})", model));
        SceneObject& cover = Add("cover");
        cover.SetPosition(at);
        for (int frame = 0; frame < 15; ++frame)
            _renderer.Draw(_engine);
        figure.ShowsThrough = SeenThrough::Nothing;
        const int plain = _renderer.Draw(_engine).Triangles;
        figure.ShowsThrough = SeenThrough::Everything;
        const int ghost = _renderer.Draw(_engine).Triangles - plain;
        _engine.GetScene().Destroy(cover);
        _engine.Step(0);
        return ghost;
    };

    const int whole = ghostTriangles("roof", {1.5f, 1.5f, 1});
    // The step is 0.06 high and lies at his feet, so it can cover only the lowest part of him. The
    // ghost must still cost something there, but less than half of what it costs under the roof.
    const int feet = ghostTriangles("step", {1.5f, 0, 1.5f});
    EXPECT_GT(feet, 0);
    EXPECT_LT(feet, whole / 2);
}

TEST_F(RendererTest, ATintFadesAModel)
{
    _stage->Find("Ball")->GetComponent<MeshRenderer>()->Tint.A = 0.5f;
    // The ball has no red and the floor behind it has 255, so at half strength the mix is about
    // 127.5.
    EXPECT_NEAR(ColorAt({0, 0, -1.5f}).r, 128, 20);
}

TEST_F(RendererTest, AButtonThatTakesNoTapIsDrawnGreyed)
{
    _content.Override("templates/panel.json", R"({"components": {"RectTransform": {}, "Canvas": {"space": "Screen"}},
        "children": [{"name": "Face", "components": {"RectTransform": {"stretch": [0, 0, 1, 1]},
                      "Image": {"color": "#30A0FF"}, "Button": {}}}]})");
    Button& button = *Add("panel").GetComponentInChildren<Button>();
    const auto middle = [this] {
        _engine.Step(0);
        _renderer.Draw(_engine);
        const Screenshot shot = _renderer.Capture();
        const std::uint8_t* rgb = &shot.Pixels[(shot.Size.y / 2 * shot.Size.x + shot.Size.x / 2) * 3];
        return glm::ivec3(rgb[0], rgb[1], rgb[2]);
    };

    const glm::ivec3 live = middle();
    EXPECT_NEAR(live.b, 255, 2);
    button.Interactable = false;
    const glm::ivec3 greyed = middle();
    // Grey has its channels close together, so the gap between blue and red tells how much colour
    // is left. For #30A0FF it is 255 - 48 = 207, which has to fall below about half.
    EXPECT_LT(greyed.b - greyed.r, (live.b - live.r) / 2);
    button.Interactable = true;
    EXPECT_EQ(middle(), live);
}

TEST_F(RendererTest, TheRowsOfAListTakeOneCallForTheirTilesAndOneForWhatLiesOnThem)
{
    // Four rows, each a tile large enough for the shader that knows only shapes, with an icon on it; in the last
    // row's place, a tile that reaches down over the third row's icon, which must stay hidden under it.
    _engine.GetScreen().Size = {400, 800};
    _engine.Step(0);
    _renderer.Draw(_engine);
    // Bottom and top are shares of the screen's height, counted from below. The icon stands a
    // fifth of the way across its tile, at half the tile's height.
    const auto row = [](float bottom, float top) {
        return fmt::format(R"({{"components": {{"RectTransform": {{"stretch": [0, {}, 1, {}]}},
            "Image": {{"color": "#30A0FF"}}}}, "children": [{{"components": {{
            "RectTransform": {{"size": 60, "anchor": [0.2, 0.5]}}, "Image": {{"sprite": "Judge"}}}}}}]}})",
                           bottom, top);
    };
    // Counts the calls of a whole frame, stage included, so the count with an empty list has to be
    // subtracted. Each list is destroyed again and leaves nothing for the next count.
    const auto calls = [&](const std::string& name, const std::string& rows) {
        _content.Override(
            "templates/" + name + ".json", R"({"components": {"RectTransform": {}, "Canvas": {"space": "Screen"}},
            "children": [)" + rows + "]}");
        SceneObject& list = Add(name);
        _engine.Step(0);
        const int count = _renderer.Draw(_engine).DrawCalls;
        _engine.GetScene().Destroy(list);
        _engine.Step(0);
        return count;
    };
    const int none = calls("empty", "");
    // The rows leave gaps of 0.02, so no tile lies over another row's icon and all the tiles can
    // be drawn before all the icons.
    EXPECT_EQ(calls("rows", fmt::format("{},{},{},{}", row(0.76f, 0.99f), row(0.51f, 0.74f), row(0.26f, 0.49f),
                                        row(0.01f, 0.24f))) -
                  none,
              2);

    _content.Override("templates/list.json", R"({"components": {"RectTransform": {}, "Canvas": {"space": "Screen"}},
        "children": [)" + fmt::format("{},{}", row(0.51f, 0.74f), row(0.01f, 0.7f)) +
                                                 "]}");
    Add("list");
    _engine.Step(0);
    _renderer.Draw(_engine);
    const Screenshot shot = _renderer.Capture();
    // The first tile's icon is at 0.2 * 400 = 80 across and (0.51 + 0.74) / 2 = 0.625 up, which is
    // row 800 - 500 = 300 from the top. The second tile reaches up to 0.7 and covers it, while its
    // own icon is far below, at 0.355. So the tile's plain colour must be seen here.
    const glm::ivec2 icon{80, 800 - static_cast<int>(0.625f * 800)};
    const std::uint8_t* rgb = &shot.Pixels[(icon.y * shot.Size.x + icon.x) * 3];
    EXPECT_EQ(glm::ivec3(rgb[0], rgb[1], rgb[2]), glm::ivec3(0x30, 0xA0, 0xFF));
}

} // namespace cellblock
