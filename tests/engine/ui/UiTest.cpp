/*
 * Checks layout, pointer input and drawing of the UI on one canvas that the fixture spawns for
 * each test. Pointer events are posted in pixels and handled when the next frame runs, so changes
 * to the scene or the screen are likewise followed by a frame before they are read. Sizes and
 * offsets inside the canvas are in canvas units, world rectangles in pixels, with y pointing up
 * from the bottom left corner. Counters for button clicks and scene presses show who received a
 * press.
 */
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"
#include "support/Pointer.h"

namespace cellblock
{
namespace
{

/// On the default screen a unit of the canvas is half a pixel.
class UiTest : public EngineTest
{
protected:
    // The canvas and the counters are members, so they are ready before this body runs. The frame
    // at the end lays out the canvas, as the tests read rectangles at once.
    UiTest()
    {
        Get<Button>("List/Rows/First").OnClick.Add([this] { ++_clicks; });
        _engine.GetUi().OnScenePressed.Add([this](Vec2) { ++_scenePresses; });
        Run(FRAME);
    }

    // The path starts at the canvas, and "." is the canvas itself. It must name an object that has
    // a T, since the result is used without a test.
    template <class T = RectTransform>
    T& Get(std::string_view path)
    {
        return *_canvas.Find(path)->GetComponent<T>();
    }

    // Runs one frame for each event, so that a press, a move and a release are seen one after
    // another.
    void Point(PointerPhase phase, Vec2 point)
    {
        _engine.GetInput().Post({phase, point});
        Run(FRAME);
    }

    // Later children lie over earlier ones. The stick fills the screen beneath everything else and
    // gets only what the others leave, while the backdrop, once switched on, covers them all. Rows
    // hangs from the top of the list, so a larger scroll offset moves it up.
    SceneObject& _canvas = Spawn(R"({
        "components": {"RectTransform": {}, "Canvas": {"space": "Screen"}},
        "children": [
          {"name": "Stick", "components": {"RectTransform": {"stretch": [0, 0, 1, 1]},
                                           "FloatingJoystick": {"background": "Back", "handle": "Back/Handle"}},
           "children": [{"name": "Back", "active": false, "components": {"RectTransform": {}},
                         "children": [{"name": "Handle", "components": {"RectTransform": {}}}]}]},
          {"name": "Corner", "position": [-20, -40, 0],
           "components": {"RectTransform": {"anchor": 1, "pivot": 1, "size": 100}}},
          {"name": "List", "components": {"RectTransform": {"size": 400}, "ScrollView": {"content": "Rows"}},
           "children": [{"name": "Rows",
             "components": {"RectTransform": {"stretch": [0, 1, 1, 1], "pivot": [0.5, 1]},
                            "LinearLayout": {"spacing": 20, "fit": true}},
             "children": [{"name": "First", "components": {"RectTransform": {"size": 300}, "Button": {}}},
                          {"name": "Second", "components": {"RectTransform": {"size": 300}, "Button": {}}}]}]},
          {"name": "Backdrop", "active": false,
           "components": {"RectTransform": {"stretch": [0, 0, 1, 1]}, "Image": {"blocksPointer": true}}}]})");
    int _clicks = 0;
    int _scenePresses = 0;
};

TEST_F(UiTest, AnchorsFollowTheScreen)
{
    // The canvas is 1080 x 2340 units. The corner's upper right is at (1060, 2300) and its lower
    // left at (960, 2200), which is (480, 1100) in pixels.
    EXPECT_EQ(Get("Corner").WorldRect(), (Rect{{480, 1100}, {50, 50}}));

    _engine.GetScreen().Size = {1600, 960};
    Run(FRAME);
    EXPECT_EQ(Get(".").Size(), Vec2(3200, 1920));
    EXPECT_EQ(Get("Corner").WorldRect(), (Rect{{1540, 890}, {50, 50}}));
    EXPECT_EQ(Get("Stick").WorldRect(), (Rect{{0, 0}, {1600, 960}}));
}

TEST_F(UiTest, AnchoredAndWorldPositionAreOneThing)
{
    RectTransform& corner = Get("Corner");
    corner.Object().SetPosition({500, 1100, 0});
    // The pivot at pixel (500, 1100) is (1000, 2200) in units, and the anchor is the canvas corner
    // (1080, 2340). The difference is (-80, -140).
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-80, -140));

    // The new parent changes the anchored position but not the world position. With anchor and
    // pivot both at the upper right, an anchored position of zero then makes the two corners meet.
    corner.Object().SetParent(*_canvas.Find("List"));
    EXPECT_EQ(corner.Object().Position(), Vec3(500, 1100, 0));
    corner.MoveTo({0, 0}, 0.1f);
    Run(0.2f);
    EXPECT_EQ(corner.WorldRect().Max(), Get("List").WorldRect().Max());
}

TEST_F(UiTest, LayoutClosesTheGapOfAHiddenChild)
{
    const Rect first = Get("List/Rows/First").WorldRect();
    // Two buttons of 300 and one spacing of 20. With the first hidden, its spacing goes as well,
    // leaving 300.
    EXPECT_EQ(Get("List/Rows").Size().y, 620);

    _canvas.Find("List/Rows/First")->SetActive(false);
    Run(FRAME);
    EXPECT_EQ(Get("List/Rows").Size().y, 300);
    EXPECT_EQ(Get("List/Rows/Second").WorldRect(), first);
}

TEST_F(UiTest, ButtonClicksOnlyWhenReleasedOverItAndLooksHeldWhileThePointerIsDownOnIt)
{
    const Vec2 center = ScreenCenter(*_canvas.Find("List/Rows/First"));
    const auto& button = Get<Button>("List/Rows/First");
    Point(PointerPhase::Down, center);
    EXPECT_EQ(_clicks, 0);
    EXPECT_TRUE(button.IsHeld());
    Point(PointerPhase::Up, center);
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(button.IsHeld());

    Point(PointerPhase::Down, center);
    // The button is 150 pixels wide, so 200 pixels from its center is well outside.
    Point(PointerPhase::Move, center + Vec2(200, 0));
    EXPECT_FALSE(button.IsHeld());
    Point(PointerPhase::Up, center + Vec2(200, 0));
    Point(PointerPhase::Down, center);
    // The backdrop comes up between press and release, so the release lands on it and not on the
    // button.
    _canvas.Find("Backdrop")->SetActive(true);
    Point(PointerPhase::Up, center);
    EXPECT_EQ(_clicks, 1);
    // Presses on a button are not passed on to the scene.
    EXPECT_EQ(_scenePresses, 0);
}

TEST_F(UiTest, WhatIsDrawnOnAHeldButtonIsDarker)
{
    SceneObject& face = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {"space": "Screen", "order": 1}},
        "children": [{"name": "Face", "components": {"RectTransform": {"size": 200}, "Button": {},
                                                     "Image": {"color": "#80C0FF"}}}]})");
    Run(FRAME);
    const auto drawnTint = [&] {
        // The fixture's only other image is on the hidden backdrop, so the first image shown is
        // that of the face. It must be looked up anew for each call, as the list belongs to the
        // current frame.
        const auto& shown = _engine.GetUi().Shown();
        const auto image = std::ranges::find_if(
            shown, [](const ShownElement& element) { return dynamic_cast<const Image*>(element.Element) != nullptr; });
        UiMesh mesh;
        image->Draw(mesh);
        return mesh.Vertices.at(0).Tint;
    };
    const Vec4 idle = drawnTint();
    Point(PointerPhase::Down, ScreenCenter(*face.Find("Face")));
    EXPECT_EQ(drawnTint(), Button::HeldLook(idle));
    // Guards against a held look that changes nothing, which the comparison above would accept.
    EXPECT_LT(drawnTint().b, idle.b);
    Point(PointerPhase::Up, ScreenCenter(*face.Find("Face")));
    EXPECT_EQ(drawnTint(), idle);
}

TEST_F(UiTest, DragFromAButtonScrollsAndWhatIsClippedTakesNoTap)
{
    // The list shows the units from 970 to 1370 in height. The second button's center is at 900,
    // below the visible part, so the press falls through to the joystick.
    const Vec2 below = ScreenCenter(*_canvas.Find("List/Rows/Second"));
    EXPECT_EQ(_engine.GetUi().HitTest(below), &Get<FloatingJoystick>("Stick"));

    const Vec2 start = ScreenCenter(*_canvas.Find("List/Rows/First"));
    Point(PointerPhase::Down, start);
    Point(PointerPhase::Move, start + Vec2(0, 30));
    // 30 pixels are 60 units, and the content follows the pointer from the start of the drag with
    // nothing lost.
    EXPECT_EQ(Get<ScrollView>("List").Offset(), 60);
    // The button moves along with the pointer and is still under it at the release, so only the
    // drag keeps it from being clicked.
    Point(PointerPhase::Move, start + Vec2(0, 50));
    Point(PointerPhase::Up, start + Vec2(0, 50));
    Run(1);
    // The drag itself gives 100. The list glides on after the release and stops at its end, 620 -
    // 400 = 220.
    EXPECT_EQ(Get<ScrollView>("List").Offset(), 220);
    EXPECT_EQ(_clicks, 0);
}

TEST_F(UiTest, JoystickFollowsThePointerUnlessCoveredOrSwitchedOff)
{
    auto& stick = Get<FloatingJoystick>("Stick");
    Point(PointerPhase::Down, {100, 100});
    // Two pixels are too small a move to give a direction.
    Point(PointerPhase::Move, {102, 100});
    EXPECT_EQ(stick.Direction(), Vec2());
    Point(PointerPhase::Move, {100, 300});
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));

    // Switching the stick off and on makes it forget the pointer, so the next move no longer
    // steers, although the pointer was never lifted.
    stick.Object().SetActive(false);
    stick.Object().SetActive(true);
    Point(PointerPhase::Move, {100, 310});
    EXPECT_EQ(stick.Direction(), Vec2());
    Point(PointerPhase::Up, {100, 310});

    _canvas.Find("Backdrop")->SetActive(true);
    Point(PointerPhase::Down, {100, 100});
    Point(PointerPhase::Move, {100, 300});
    EXPECT_EQ(stick.Direction(), Vec2());
    // The first press, on the joystick, also counts as one on the scene; the press on the backdrop
    // does not.
    EXPECT_EQ(_scenePresses, 1);
}

TEST_F(UiTest, PressReachesAColliderOnlyWhereNoElementButTheJoystickLies)
{
    struct Listener final : Component
    {
        int Presses = 0;
        void OnPointerDown() override { ++Presses; }
    };
    Spawn(R"({"components": {"Camera": {}}})");
    const auto& listener = Spawn(R"({"position": [0, 0, 5], "components": {"BoxCollider": {"size": [20, 20, 1]}}})")
                               .AddComponent<Listener>();
    Run(FRAME);

    // The collider lies behind both points. The first is over the joystick alone and reaches it;
    // the second is over the list and must not, so the count stays at 1 in both rounds.
    for (const Vec2& point : {Vec2(100, 100), ScreenCenter(*_canvas.Find("List"))})
    {
        PostTap(_engine, point);
        Run(FRAME);
        EXPECT_EQ(listener.Presses, 1);
    }
}

TEST_F(UiTest, TheOpenPartLiesBetweenTheCoversThatReachOverTheMiddle)
{
    // On the 540 x 1170 screen: a bar along the top, a card low on the screen, a strip along the bottom, a button at
    // the left beside the open part and one at the right above it.
    SceneObject& covers = Spawn(R"({
        "components": {"RectTransform": {}, "Canvas": {"space": "Screen", "order": 1}},
        "children": [
          {"name": "Bar", "components": {"RectTransform": {"stretch": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 200]},
                                         "Cover": {}}},
          {"name": "Card", "position": [0, 300, 0],
           "components": {"RectTransform": {"anchor": [0.5, 0], "size": [900, 160]}, "Cover": {}}},
          {"name": "Strip", "components": {"RectTransform": {"stretch": [0, 0, 1, 0], "pivot": [0.5, 0],
                                                             "size": [0, 48]}, "Cover": {}}},
          {"name": "Left", "position": [100, -1000, 0],
           "components": {"RectTransform": {"anchor": [0, 1], "size": 160}, "Cover": {}}},
          {"name": "Right", "position": [-100, -80, 0],
           "components": {"RectTransform": {"anchor": [1, 1], "size": 160}, "Cover": {}}}]})");
    Run(FRAME);
    const UiSystem& ui = _engine.GetUi();
    // In pixels, the bar starts at 1070 and the card ends at 190, which bounds the height. Both
    // the card and the strip cross the middle, and the higher one counts. The left button spans x
    // from 10 to 90 at an open height and moves the left edge to 90. The right button starts at
    // 1090, above the open part, and takes nothing away.
    EXPECT_EQ(ui.OpenPart(), (Rect{{90, 190}, {450, 880}}));

    // A hidden cover leaves its place open; with too little left open, the whole screen counts.
    covers.Find("Card")->SetActive(false);
    Run(FRAME);
    // Without the card the strip is the lower bound: 48 units are 24 pixels, and 1070 - 24 = 1046.
    EXPECT_EQ(ui.OpenPart(), (Rect{{90, 24}, {450, 1046}}));
    auto& card = *covers.Find("Card")->GetComponent<RectTransform>();
    // The card now spans 300 to 800 pixels in height, leaving 276 below it and 270 above.
    card.SetAnchoredPosition({0, 1100});
    card.SetSize({900, 1000});
    covers.Find("Card")->SetActive(true);
    Run(FRAME);
    EXPECT_EQ(ui.OpenPart(), (Rect{{0, 0}, {540, 1170}}));
}

} // namespace
} // namespace cellblock
