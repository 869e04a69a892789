/*
 * Runs the feedback parts of the interface against a running game and checks them through pool
 * counts. Factory() spawns an item, Run() lets game time pass, and Lent() tells how many views of
 * a type are still out of their ComponentPool, so a drop in that count is the proof that a view
 * came back. Because pooled views are handed out again, several tests use the same object twice
 * and look for state left over from its first use.
 */
#include "engine/scene/ComponentPool.h"
#include "engine/ui/Image.h"
#include "game/core/GameProgressFactory.h"
#include "game/ui_framework/BaseGamePlayElement.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/BubbleItem.h"
#include "game/ui_framework/BubbleView.h"
#include "game/ui_framework/FxFactory.h"
#include "game/ui_framework/MessageUI.h"
#include "game/ui_framework/MoneyAdd.h"
#include "game/ui_framework/ProgressBarView.h"
#include "game/ui_framework/ResourceBubbleUI.h"
#include "game/ui_framework/SimpleFx.h"
#include "game/ui_framework/UIFactory.h"
#include "support/InterfaceTest.h"

namespace cellblock
{
namespace
{

class FeedbackTest : public InterfaceTest, public IGameProgress
{
protected:
    UIFactory& Factory() { return Get<UIFactory>(); }

    template <class T>
    std::size_t Lent()
    {
        return Get<ComponentPool<T>>().LentCount();
    }
};

TEST_F(FeedbackTest, AmountDecidesHowManyIconsFlyAndAllComeBack)
{
    // Amount to icon count: 5 gives 5, 50 stops at 10, and 0.4 still gives 1. Zero gives none, and
    // Res1 gives none even for an amount of 5.
    const std::tuple<GameParamType, float, std::size_t> cases[] = {
        {GameParamType::Hard, 5, 5}, {GameParamType::Hard, 50, 10}, {GameParamType::Exp, 0.4f, 1},
        {GameParamType::Soft, 0, 0}, {GameParamType::Res1, 5, 0},
    };
    for (const auto& [type, amount, icons] : cases)
    {
        Factory().SpawnResourceBubble(type, amount, {100, 100, 0});
        EXPECT_EQ(Lent<ResourceBubbleUI>(), icons) << amount;
        // The flights must be over within 1.1 seconds, since the next case counts from an empty
        // pool again.
        Run(1.1f);
        EXPECT_EQ(Lent<ResourceBubbleUI>(), 0u);
    }
}

TEST_F(FeedbackTest, IconLandsOnItsCounterAndIsOpaqueAtItsNextUse)
{
    Factory().SpawnResourceBubble(GameParamType::Soft, 1, {100, 100, 0});
    // The reference is kept past the icon's return to the pool, so that the same object can be
    // examined when the second spawn reuses it.
    const SceneObject& icon = Get<SceneData>().UI()->GetComponentInChildren<ResourceBubbleUI>()->Object();
    Run(0.7f);
    EXPECT_THAT(icon.Position(),
                IsNear(Get<WindowsSystem>().GetGamePlayElement(GamePlayElement::Soft)->Object().Position(), 0.01f));

    ASSERT_TRUE(RunUntil([&icon] { return !icon.IsActiveSelf(); }));
    Factory().SpawnResourceBubble(GameParamType::Soft, 1, {100, 100, 0});
    Run(0.3f);
    ASSERT_TRUE(icon.IsActiveSelf());
    EXPECT_EQ(icon.GetComponent<Image>()->GetColor(), WHITE);
}

TEST_F(FeedbackTest, ToastsAndEffectsReturnByThemselves)
{
    // Confetti may already be playing at the start, so the later count is compared with this one.
    // The eleven requests must add eleven effects, and FXType::None must add nothing.
    const std::size_t confetti = Lent<ConfettiFx>();
    Factory().SpawnMessage("One");
    Factory().SpawnMessage("Two");
    for (int i = 0; i < 11; ++i)
        Get<FxFactory>().PlayFx(FXType::Confetti, 1.5f, {});
    Get<FxFactory>().PlayFx(FXType::None, 1.5f, {});

    Run(1.4f);
    EXPECT_EQ(Lent<MessageUI>(), 2u);
    EXPECT_LT(Get<SceneData>().UI()->GetComponentInChildren<MessageUI>()->UiRect().WorldRect().Size.y, 100);
    EXPECT_EQ(Lent<ConfettiFx>(), confetti + 11);
    Run(0.7f);
    EXPECT_EQ(Lent<MessageUI>(), 0u);
    EXPECT_EQ(Lent<ConfettiFx>(), 0u);
}

TEST_F(FeedbackTest, BarFollowsItsTimerAndGoesWithIt)
{
    auto& timers = Get<GameProgressFactory>();
    GameProgress& timer = timers.CreateProgress(*this, GameParamType::Timer, 2, false, false);
    timer.Change(1);
    const std::size_t before = Lent<ProgressBarView>();
    ProgressBarView& following = Factory().SpawnProgressBar({}, timer, true);
    ProgressBarView& still = Factory().SpawnProgressBar({}, timer, false);
    following.ChangeProgress(timer, true);
    // Two bars were spawned on one timer, and the following one was also updated by hand, yet a
    // single listener is expected: the bar spawned with false does not subscribe.
    EXPECT_EQ(timer.UpdatedEvent.Count(), 1u);

    // The timer now stands at 2 of 2, which hides the following bar. The other keeps the fill it
    // had when spawned, 1 of 2, hence 0.5.
    timer.Change(1);
    EXPECT_FALSE(following.Object().IsActiveSelf());
    EXPECT_EQ(Child(still, "Bar").GetComponent<Image>()->FillAmount(), 0.5f);

    timers.RemoveProgress(timer);
    EXPECT_EQ(Lent<ProgressBarView>(), before);
}

TEST_F(FeedbackTest, BubbleIsSizedByItsSpriteAndWholeAgainForItsNextOwner)
{
    Bubble& order = Factory().SpawnBubble();
    order.Show("Res6", false);
    EXPECT_EQ(Child(order, "Plane/Body").LocalScale(), Vec3(0.03f));
    EXPECT_FALSE(Child(order, "Plane/Body/Tail").IsActiveSelf());
    Factory().RemoveBubble(&order);

    // The pool has to hand back the very same bubble, otherwise the hidden tail and the 0.03 scale
    // of its first use would not be put to the test.
    ASSERT_EQ(&Factory().SpawnBubble(), &order);
    order.Show("Prisoner2", true);
    EXPECT_EQ(Child(order, "Plane/Body").LocalScale(), Vec3(0.02f));
    EXPECT_TRUE(Child(order, "Plane/Body/Tail").IsActiveInHierarchy());

    order.ShowText("A message that is too long for one line of a bubble");
    EXPECT_EQ(Child(order, "Plane/Body").GetComponent<RectTransform>()->Size().x, 85);
}

TEST_F(FeedbackTest, RequirementBubbleCountsDeliveries)
{
    using enum GameParamType;
    const RequireItem order[] = {{Res1, 2}, {Res2, 1}, {Res4, 1}, {Res5, 1}};
    BubbleView& bubble = Factory().SpawnBubbleView({});
    bubble.SetRequireList(order);
    // Removing Res5 drops one of four entries. Res1 needs 2, so its first delivery changes the
    // label to "1/2" and its second removes the entry, leaving two.
    bubble.RemoveItem(Res5);
    bubble.RemoveItem(Res1);
    EXPECT_EQ(Label(bubble, "Body/First/Count"), "1/2");

    bubble.RemoveItem(Res1);
    EXPECT_EQ(bubble.Object().GetComponentsInChildren<BubbleItem>().size(), 2u);
}

TEST_F(FeedbackTest, PanelAndMoneyTextShareOneViewWithoutSpoilingEachOther)
{
    // The trailing () calls what OpenKeepPlayingPanel returns. The panel is opened again 0.1
    // seconds later, and whatever that call set going must not spoil its scale.
    Factory().OpenKeepPlayingPanel({}, 4)();
    Run(0.1f);
    Factory().OpenKeepPlayingPanel({}, 4);
    Run(1);
    const auto& view = *Get<SceneData>().WorldSpaceCanvas()->GetComponentInChildren<MoneyAdd>();
    EXPECT_EQ(Child(view, "Panel").LocalScale(), Vec3(1));

    Factory().ShowMoneyText("25", {});
    EXPECT_EQ(Label(view, "Amount"), "+ 25$");
    EXPECT_FALSE(Child(view, "Panel").IsActiveSelf());
    Run(1.1f);
    EXPECT_FALSE(view.Object().IsActiveSelf());
    EXPECT_EQ(Lent<MoneyAdd>(), 1u);
}

} // namespace
} // namespace cellblock
