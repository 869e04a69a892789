/*
 * Spawns single marker and view components from JSON into a bare engine and checks where they
 * stand and whether they show. The fixture itself plays IPlayerStatus, so a test sets the player's
 * capacity flags directly, while the player's position stays fixed at (1, 0, 0). Components are
 * mostly driven by hand: Show or Hide sets the state, then one Tick(FRAME) lets a marker act on
 * it. A shared target with an offset child serves the arrow tests.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui_framework/CustomTutorialTarget.h"
#include "game/ui_framework/IPlayerStatus.h"
#include "game/ui_framework/MaxText.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/PositionGuiAnim.h"
#include "game/ui_framework/SafeArea.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/TextFx.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/ui_framework/UiFrameworkComponents.h"
#include "game/ui_framework/UniversalFx.h"
#include "game/ui_framework/VisualView.h"
#include "support/EngineTest.h"

namespace cellblock
{
namespace
{

class MarkersTest : public EngineTest, public IPlayerStatus
{
protected:
    // The component types are registered before the first Spawn, because its JSON refers to them
    // by name. The target stands at (5, 3, 0) and its child adds (0, 1, 0), so arrows should aim
    // at (5, 4, 0).
    MarkersTest()
    {
        RegisterUiFrameworkComponents(_engine.GetScene().Types());
        _engine.GetContainer().BindInstance<IPlayerStatus>(*this);
        _target = &Spawn(R"({"position": [5, 3, 0],
                             "children": [{"components": {"CustomTutorialTarget": {"_offset": [0, 1, 0]}}}]})");
    }

    Vec3 PlayerPosition() const override { return {1, 0, 0}; }
    bool ItemIsFull() const override { return _itemsFull; }
    bool CriminalIsFull() const override { return _criminalsFull; }

    // Tests write these two flags between ticks, and markers read them through the overrides
    // above.
    bool _itemsFull = false;
    bool _criminalsFull = false;
    SceneObject* _target = nullptr;
};

TEST_F(MarkersTest, CapacityMarkerShowsExactlyWhileACapacityIsFull)
{
    auto& marker = *Spawn(R"({"components": {"MaxText": {}}})").GetComponent<MaxText>();
    // The order takes the marker from shown to hidden and back, and ends with the item flag still
    // set, on which the check after the loop relies.
    for (const auto& [items, criminals] : {std::pair(true, false), {false, false}, {true, true}, {true, false}})
    {
        _itemsFull = items;
        _criminalsFull = criminals;
        marker.Tick(FRAME);
        EXPECT_EQ(marker.Object().IsActiveSelf(), items || criminals);
    }

    // Hide() does not outlast a full capacity: _itemsFull is still true, so the next Tick shows
    // the marker again, 0.6 above the player.
    marker.Hide();
    marker.Tick(FRAME);
    EXPECT_TRUE(marker.Object().IsActiveSelf());
    EXPECT_EQ(marker.Object().Position(), Vec3(1, 0.6f, 0));
}

TEST_F(MarkersTest, TargetArrowTakesTheMarkersOffsetAndRemembersItsTarget)
{
    auto& arrow = *Spawn(R"({"components": {"TargetArrow": {}}})").GetComponent<TargetArrow>();
    arrow.Show(*_target);
    EXPECT_EQ(arrow.Object().Position(), Vec3(5, 4, 0));

    // A plain Hide() keeps the target, so ShowLastTarget() finds it at its new place: origin plus
    // offset gives (0, 1, 0). Hide(true) forgets it, and ShowLastTarget() then shows nothing.
    arrow.Hide();
    _target->SetPosition({});
    arrow.ShowLastTarget();
    arrow.Tick(FRAME);
    EXPECT_EQ(arrow.Object().Position(), Vec3(0, 1, 0));

    arrow.Hide(true);
    arrow.ShowLastTarget();
    EXPECT_FALSE(arrow.Object().IsActiveSelf());
}

TEST_F(MarkersTest, PlayerArrowTurnsOnTheFloorAndStaysWhenCleared)
{
    auto& arrow = *Spawn(R"({"components": {"PlayerArrow": {"_bodyArrow": "Body"}}, "children": [{"name": "Body"}]})")
                       .GetComponent<PlayerArrow>();
    arrow.Show(*_target);
    arrow.Tick(FRAME);
    // After Clear() the arrow must ignore the target's move to (0, 0, 9) and keep its direction.
    // That came from (5, 4, 0) minus (1, 0, 0), which is (4, 4, 0); with the height dropped it
    // points along RIGHT.
    arrow.Clear();
    _target->SetPosition({0, 0, 9});
    arrow.Tick(FRAME);

    EXPECT_TRUE(arrow.BodyArrow().IsActiveInHierarchy());
    EXPECT_EQ(arrow.Object().Position(), PlayerPosition());
    EXPECT_THAT(arrow.Object().Forward(), IsNear(RIGHT, 1e-5f));
}

TEST_F(MarkersTest, PlayerArrowLeavesOutItsChevronsNextToItsTarget)
{
    auto& arrow = *Spawn(R"({"components": {"PlayerArrow": {"_bodyArrow": "Body"}}, "children": [{"name": "Body"}]})")
                       .GetComponent<PlayerArrow>();
    // Without the offset the distance depends on the target's own position. The first place is 0.5
    // and 0.8 away on the floor, about 0.94, although it is 3 higher, so height must not count.
    // The second is 3 away and shows the chevrons.
    _target->GetComponentInChildren<CustomTutorialTarget>()->SetOffset({});
    for (const auto& [place, isShown] : {std::pair(Vec3(1.5f, 3, 0.8f), false), {Vec3(4, 0, 0), true}})
    {
        _target->SetPosition(place);
        arrow.Show(*_target);
        arrow.Tick(FRAME);
        EXPECT_EQ(arrow.BodyArrow().IsActiveInHierarchy(), isShown);
    }
}

TEST_F(MarkersTest, FingerSitsOnTheElementsAnchor)
{
    SceneObject& canvas = Spawn(R"({"components": {"RectTransform": {}}, "children": [
        {"name": "Finger", "components": {"RectTransform": {}, "TutorialArrow": {}}},
        {"name": "Button", "position": [100, 0, 0],
         "components": {"RectTransform": {}, "CustomTutorialArrowAnchor": {"Anchor": [10, 20]}}}]})");
    auto& finger = *canvas.Find("Finger")->GetComponent<TutorialArrow>();
    finger.Init();

    // The button's x of 100 plus its anchor of (10, 20) gives (110, 20).
    finger.Show(*canvas.Find("Button")->GetComponent<RectTransform>());
    EXPECT_EQ(finger.Object().Position(), Vec3(110, 20, 0));
    EXPECT_EQ(finger.Object().LocalScale(), Vec3(0.7f));

    finger.ShowWorldSpace();
    EXPECT_EQ(finger.Object().Parent(), &canvas);
}

TEST_F(MarkersTest, ViewKeepsItsLookWhenAskedForOneItLacks)
{
    auto& view = *Spawn(R"({"components": {"MeshRenderer": {}, "VisualView": {"_configs": [
        {"ParamType": "Res1"}, {"ParamType": "Res3", "Materials": {"paper": "#FF0000"}}]}}})")
                      .GetComponent<VisualView>();
    view.Init();
    view.Show(GameParamType::Res3);
    // No config exists for Res7, so the current config becomes null, but the paper colour applied
    // for Res3 stays on the renderer.
    view.Show(GameParamType::Res7);

    EXPECT_EQ(view.CurrentConfig(), nullptr);
    EXPECT_TRUE(view.MeshRender()->Materials.Colors.contains("paper"));
}

TEST_F(MarkersTest, SlidingPanelHidesBeyondTheEdgeItIsAnchoredTo)
{
    // An anchor x of 1 ties the panel to the right edge, so its hidden place lies to the right, at
    // 200, which is the panel's width.
    auto& slide =
        *Spawn(R"({"position": [-30, 0, 0], "components": {"RectTransform": {"anchor": [1, 0.5], "size": [200, 50]},
                                                                     "PositionGuiAnim": {"_defaultPos": [-30, 0]}}})")
             .GetComponent<PositionGuiAnim>();
    slide.CalculateOffscreenPos();
    slide.PlayOpenAnimation(nullptr, [] { ADD_FAILURE() << "an opening that was cut short completed"; });
    // Closing begins while the opening is still under way. The opening's completion callback must
    // then never run, or the test fails.
    Run(0.1f);
    slide.PlayCloseAnimation(nullptr, {});
    Run(1);
    EXPECT_EQ(slide.UiRect().AnchoredPosition(), Vec2(200, 0));
}

TEST_F(MarkersTest, SafeAreaMovesOnlyTheSidesThatItIsTold)
{
    SceneObject& panel = Spawn(R"({"components": {"RectTransform": {}, "SafeArea": {"_top": true, "_left": true}}})");
    const Vec2 screen = _engine.GetScreen().Size;
    // The area starts at a quarter of the screen and spans half of it, so it ends at 0.75. Left
    // moves the minimum x to 0.25 and top moves the maximum y to 0.75; bottom and right keep 0 and
    // 1.
    panel.GetComponent<SafeArea>()->ApplySafeArea({screen * 0.25f, screen * 0.5f});
    EXPECT_EQ(panel.GetComponent<RectTransform>()->AnchorMin(), Vec2(0.25f, 0));
    EXPECT_EQ(panel.GetComponent<RectTransform>()->AnchorMax(), Vec2(1, 0.75f));

    Spawn(R"({"name": "Bare", "components": {"SafeArea": {}}})");
    // The object has a SafeArea but no RectTransform, and one error ending in its name is
    // expected. The exchange takes the errors out and leaves the list empty.
    EXPECT_THAT(std::exchange(_errors, {}), testing::ElementsAre(testing::EndsWith("Bare")));
}

TEST_F(MarkersTest, UniversalEffectPlaysTheLastKindThatItHas)
{
    SceneObject& object = Spawn(R"({
        "components": {"UniversalFx": {"_configs": [{"_fxType": "Confetti", "_particleSystem": "Confetti"},
                                                    {"_fxType": "Teleport", "_particleSystem": "Teleport"}]}},
        "children": [{"name": "Confetti", "components": {"ParticleSystem": {"loop": true, "emitters": []}}},
                     {"name": "Teleport", "components": {"ParticleSystem": {"loop": true, "emitters": []}}}]})");
    const auto isPlaying = [&](const char* name) {
        return object.Find(name)->GetComponent<ParticleSystem>()->IsPlaying();
    };
    auto& effect = *object.GetComponent<UniversalFx>();
    effect.Play();

    // FXType::None has no config here, so choosing it must leave Teleport selected. Both systems
    // loop, so a Confetti that was left running would still be playing at the check.
    effect.Reinitialize(FXType::Teleport);
    effect.ChooseFxConfig(FXType::None);
    effect.Play();
    EXPECT_TRUE(isPlaying("Teleport"));
    EXPECT_FALSE(isPlaying("Confetti"));
}

TEST_F(MarkersTest, TextEffectShowsItsText)
{
    // The path "." points the effect at the Text on its own object.
    SceneObject& object = Spawn(R"({"components": {"RectTransform": {}, "Text": {}, "TextFx": {"_tmp": "."}}})");
    object.GetComponent<TextFx>()->Init("+5");
    EXPECT_EQ(object.GetComponent<Text>()->GetText(), "+5");
}

} // namespace
} // namespace cellblock
