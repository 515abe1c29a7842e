/*
 * Checks the order and timing of what the pass puts on screen: queued views, the progress bar,
 * flying tokens and reward fly-outs. The queue tests share one static controller, which shows a
 * view at once when idle and otherwise holds it until the current one is popped or destroyed, so
 * they end by letting their views go. The animation tests wire an animator by hand, start it, and
 * wait for moments that fall between its events. Their waits add up, so a changed delay shifts the
 * checks after it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/pass/animation/BattlePassTokenImage.h"
#include "game/pass/animation/ProgressBarAnimator.h"
#include "game/pass/animation/RewardFlyoutAnimator.h"
#include "game/pass/animation/TokenAnimator.h"
#include "game/pass/popups/BattlePassViewController.h"
#include "game/pass/popups/IBattlePassView.h"
#include "support/AppTest.h"

using namespace engine;
using namespace vintral;

namespace {

/// A queued view that notes when it is shown and hides through the queue.
class FakeView final : public Component, public IBattlePassView {
public:
    // Counts the calls rather than setting a flag, so a check for 1 also catches a view shown
    // twice.
    void Show() override { ++shown; }
    void Hide() override { BattlePassViewController::Pop(); }
    // A view that dies without Hide leaves the queue here, whether it was waiting or on screen;
    // otherwise the queue would go on waiting for it.
    void OnDestroy() override { BattlePassViewController::Forget(this); }
    int shown = 0;
};

}  // namespace

class PassViewsTest : public AppTest {
protected:
    FakeView& AddView() { return Node::Create("view").Add<FakeView>(); }
    // The queue takes the interface, which is not itself a component, so the reference pairs the
    // interface pointer with the life of the component behind it.
    static Ref<IBattlePassView> AsView(FakeView& view) { return Ref<IBattlePassView>(&view, view.Life()); }
    Node& canvas = Node::Create("canvas").Add<ui::Canvas>().node;
};

TEST_F(PassViewsTest, QueuedViewsShowOneAfterAnother) {
    FakeView& started = AddView();
    FakeView& over = AddView();
    BattlePassViewController::Queue(AsView(started));
    BattlePassViewController::Queue(AsView(over));
    EXPECT_EQ(started.shown, 1);
    EXPECT_EQ(over.shown, 0);  // waits for the first to be dismissed
    started.Hide();
    EXPECT_EQ(over.shown, 1);
    over.Hide();
    EXPECT_FALSE(BattlePassViewController::IsPopping());

    // An idle queue shows the next view at once, as the bonus bank's claim finds it.
    FakeView& bank = AddView();
    BattlePassViewController::Queue(AsView(bank));
    EXPECT_EQ(bank.shown, 1);
    EXPECT_EQ(BattlePassViewController::Waiting(), 0u);
    // Dismisses the bank view itself: false says that no other view followed, and the queue is
    // idle again.
    EXPECT_FALSE(BattlePassViewController::Pop());
    EXPECT_FALSE(BattlePassViewController::IsPopping());
}

TEST_F(PassViewsTest, AViewDestroyedOnScreenLetsTheNextOneShow) {
    FakeView& first = AddView();
    FakeView& second = AddView();
    FakeView& third = AddView();
    BattlePassViewController::Queue(AsView(first));
    BattlePassViewController::Queue(AsView(second));
    BattlePassViewController::Queue(AsView(third));
    second.node.Destroy();  // waiting: it leaves the queue
    Step();
    first.node.Destroy();  // on screen: the mark is let go, and the next one that is still there shows
    Step();
    EXPECT_EQ(third.shown, 1);
    EXPECT_EQ(BattlePassViewController::Waiting(), 0u);
    // The last view goes with nothing waiting, so the mark must clear or the later view would
    // never show.
    third.node.Destroy();
    Step();
    EXPECT_FALSE(BattlePassViewController::IsPopping());
    FakeView& later = AddView();
    BattlePassViewController::Queue(AsView(later));
    EXPECT_EQ(later.shown, 1);
}

TEST_F(PassViewsTest, TheViewShownAfterOneDestroyedOnScreenStillHoldsTheQueue) {
    FakeView& over = AddView();
    FakeView& bank = AddView();
    BattlePassViewController::Queue(AsView(over));
    BattlePassViewController::Queue(AsView(bank));
    over.node.Destroy();
    Step();
    ASSERT_EQ(bank.shown, 1);
    // The mark has passed from the destroyed view to the one that took its place.
    EXPECT_TRUE(BattlePassViewController::IsPopping());

    // A view queued while that one is up waits for it, rather than open over it.
    FakeView& started = AddView();
    BattlePassViewController::Queue(AsView(started));
    EXPECT_EQ(started.shown, 0);
    EXPECT_EQ(BattlePassViewController::Waiting(), 1u);
    bank.Hide();
    EXPECT_EQ(started.shown, 1);
    started.Hide();
    EXPECT_FALSE(BattlePassViewController::IsPopping());
}

TEST_F(PassViewsTest, TheBarWrapsOncePerTierGained) {
    struct Case {
        float start, end;
        int tierGain;
        float distance;
    };
    // The distance is the tiers gained plus the end less the start: 3 + 0.25 - 0.5 = 2.75 for the
    // last case.
    for (const Case& c : {Case{0.25f, 0.75f, 0, 0.5f}, Case{0.5f, 0.25f, 1, 0.75f}, Case{0.5f, 0.25f, 3, 2.75f}}) {
        EXPECT_FLOAT_EQ(ProgressBarAnimator::CalculateTweenDistance(c.start, c.end, c.tierGain), c.distance);
    }
    Node& bar = Node::Create("bar");
    auto& animator = bar.Add<ProgressBarAnimator>();
    animator._fillImage = bar.AddChild("fill").Add<ui::Image>();
    animator._duration = 0.1f;
    // The 0.75 is the second case's distance: 0.5 + 0.75 = 1.25, and without the full turn 0.25 is
    // left.
    animator.UpdateFill(0.5f, 0.75f);
    EXPECT_FLOAT_EQ(animator._fillImage->fillAmount, 0.25f);
    animator.Animate(0.5f, 0.25f, 3, 1);  // three points, 0.3 s, across one tier
    EXPECT_FLOAT_EQ(animator._fillImage->fillAmount, 0.5f);
    Wait(0.5);
    EXPECT_FLOAT_EQ(animator._fillImage->fillAmount, 0.25f);
}

TEST_F(PassViewsTest, TokensFlyOneForEachPointAndTellTheirFirstAndLastLanding) {
    Node& button = Node::Create("button");
    auto& tokens = button.Add<TokenAnimator>();
    tokens._tokenContainer = button.AddChild("tokens");
    // The prefab is a factory that builds a token under the parent it is handed.
    tokens._tokenPrefab = [](Node& parent) { return BattlePassTokenImage::Build(parent, 40); };
    Node& target = button.AddChild("target");
    int firsts = 0, spawned = 0, landed = 0;
    tokens.OnLastSpawnCompleted.Subscribe(AppOwner(), [&] { ++spawned; });
    tokens.OnLastJumpCompleted.Subscribe(AppOwner(), [&] { ++landed; });

    // Tokens start 0.1 s apart, at 0, 0.1, 0.2, 0.3 and 0.4 s, so the first landing and the last
    // are 0.4 s apart as well.
    tokens.AnimateTokens(5, target, [&] { ++firsts; });
    Wait(0.45);  // the fifth shows at 0.4 s
    EXPECT_EQ(tokens._tokenContainer->ChildCount(), 5);
    // The spawn event tells that the last token has appeared, well before one has landed.
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(firsts, 0);
    Wait(0.7);  // the first lands at 1.1 s
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(landed, 0);
    // Brings the clock to 2.15 s, past the last landing at about 1.5 s; by then the landed tokens
    // have left the container.
    Wait(1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(tokens._tokenContainer->ChildCount(), 0);

    tokens.AnimateTokens(0, target, [&] { ++firsts; });  // nothing flies, the bar still fills
    // With no tokens the callback runs within the call itself, with no wait, and the spawn event
    // stays silent.
    EXPECT_EQ(firsts, 2);
    EXPECT_EQ(spawned, 1);
}

TEST_F(PassViewsTest, FlyOutsComeFromAPoolAndOneTooManyIsDropped) {
    Node& root = canvas.AddChild("root");
    auto& flyouts = root.Add<RewardFlyoutAnimator>();
    flyouts._canvasRect = canvas;
    flyouts._flyoutPrefab = [](Node& parent) { return RewardFlyout::Build(parent); };
    // Set before the first step, since the pool is filled by then and the size is read for it.
    flyouts._poolSize = 2;
    Step();
    ASSERT_EQ(flyouts.IdleCount(), 2);
    Node& origin = canvas.AddChild("origin");
    // Two claims empty the pool; the third finds nothing idle, logs and is dropped without growing
    // it.
    for (int claim = 0; claim < 3; ++claim) flyouts.Animate(origin, {}, "x3", 0);
    EXPECT_EQ(flyouts.IdleCount(), 0);
    EXPECT_TRUE(WasLogged("[RewardFlyoutAnimator] Pool exhausted"));
    // Long enough for both fly-outs to finish and go back to the pool.
    Wait(1.2);
    EXPECT_EQ(flyouts.IdleCount(), 2);
}

TEST_F(PassViewsTest, ADoubledGainShowsHalfTheTokensThenTheMarkThenTheOtherHalf) {
    Node& button = Node::Create("button");
    auto& tokens = button.Add<TokenAnimator>();
    tokens._tokenContainer = button.AddChild("tokens");
    tokens._tokenPrefab = [](Node& parent) { return BattlePassTokenImage::Build(parent, 40); };
    Node& target = button.AddChild("target");
    Node& mark = button.AddChild("x2");
    mark.SetActive(false);
    int firsts = 0, landed = 0;
    tokens.OnLastJumpCompleted.Subscribe(AppOwner(), [&] { ++landed; });
    // Counts the children that carry a token image, so anything else placed in the container would
    // not upset the number.
    const auto shown = [&] {
        int count = 0;
        for (Node* child : tokens._tokenContainer->Children()) count += child->Get<BattlePassTokenImage>() ? 1 : 0;
        return count;
    };

    // The 3 is the size of one half, so six tokens fly in all.
    tokens.AnimateTokensDoubleFlow(3, target, mark, {}, [&] { ++firsts; });
    // 0.7 s falls while the mark is up and before the second half starts at 1.4 s.
    Wait(0.7);  // the first three by 0.2 s; the mark from 0.6 s, for 0.8 s
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(mark.IsActive());
    Wait(1.0);  // the second three at 1.4, 1.5 and 1.6 s
    EXPECT_EQ(shown(), 6);
    EXPECT_FALSE(mark.IsActive());
    // In the plain flow the first token is down by 1.15 s; here, at 1.7 s, none is, so the first
    // half waits for the second before it flies.
    EXPECT_EQ(firsts, 0);
    Wait(3);
    // Both halves count as one flight, with a single first landing and a single last one.
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(shown(), 0);
}
