/*
 * Runs tweens on one node and checks its pose together with the order of callbacks, which the
 * fixture gathers as words in `trace`. Tests make tweens, let time pass with Step or Wait, then
 * compare. The fixture's moves are linear, so positions can be worked out by hand.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

class TweenTest : public AppTest {
protected:
    Action Note(std::string what) {
        return [this, what] { trace += what + " "; };
    }
    Tween MoveX(float to, float seconds) { return tween::Move(node, Axis::X, to, seconds).Eased(Ease::Linear); }
    float X() const { return node.Position().x; }

    Node& node = Node::Create("node");
    std::string trace;
};

TEST_F(TweenTest, NoneCompletesInsideTheCallThatMakesIt) {
    // Even on an inactive node, tweens without duration complete in the next step.
    node.SetActive(false);
    MoveX(3, 0).OnKill(Note("kill")).OnComplete([&] {
        trace += "first ";
        // Made during a step, this one waits for the following step.
        MoveX(4, 0).OnComplete(Note("second"));
    });
    tween::Sequence(node).OnComplete(Note("empty"));
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "first kill empty ");
    EXPECT_EQ(X(), 3);
    Step();
    EXPECT_EQ(trace, "first kill empty second ");
}

TEST_F(TweenTest, StartValuesAreReadLateAndTheLaterTweenWritesLast) {
    MoveX(10, 1).Delayed(0.5f).Relative();
    node.SetPosition({2, 0, 0});
    Wait(1);
    // The start is read after the delay, so the later SetPosition counts: 2 + 10 * 0.5 = 7.
    EXPECT_NEAR(X(), 7, 1e-4);
    MoveX(0, 0.5f);
    Wait(0.5);
    // Both tweens end at this moment. The older one would leave 12, but the newer writes after it.
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, KillingFiresNoCompletionAndCompletingSkipsEndlessLoops) {
    const Tween killed = MoveX(1, 1).OnComplete(Note("never")).OnKill(Note("killed"));
    tween::Kill(node);
    killed.Kill();
    const Tween endless = tween::Scale(node, 2, 1).Loops(Forever, Loop::Yoyo);
    MoveX(5, 1).Delayed(3).OnComplete(Note("completed"));
    tween::CompleteAll();
    EXPECT_EQ(trace, "killed completed ");
    EXPECT_EQ(X(), 5);
    EXPECT_TRUE(endless);

    Tween later;
    // A tween made while KillAll runs is not killed by it.
    endless.OnKill([&] { later = MoveX(0, 1); });
    tween::KillAll();
    EXPECT_TRUE(later);
}

TEST_F(TweenTest, ASequenceAppendsAfterTheLatestEnd) {
    const Sequence sequence = tween::Sequence(node)
                                  .Append(MoveX(1, 0.5f).OnComplete(Note("move")))
                                  .Join(tween::Scale(node, 2, 0.5f).Delayed(0.5f).OnComplete(Note("scale")))
                                  .AppendCallback(Note("callback"))
                                  .AppendInterval(0.5f)
                                  .Append(tween::Sequence(node).Append(MoveX(3, 0.5f)))
                                  .InsertCallback(0, Note("first"));
    sequence.OnComplete(Note("done"));
    // The joined scale starts with the move and ends at 0.5 + 0.5 = 1; the interval reaches 1.5
    // and the nested sequence 2.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    Wait(1.75);
    EXPECT_EQ(trace, "first move scale callback ");
    EXPECT_NEAR(X(), 2, 1e-4);
    Wait(0.25);
    EXPECT_EQ(trace, "first move scale callback done ");
    EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(TweenTest, AnEaseCoversAWholeSequenceAndAKillByIdReleasesWhoeverWaits) {
    const Tween sequence =
        tween::Sequence(node).Append(MoveX(4, 1)).Append(MoveX(8, 1)).Eased(Ease::InQuad).Named("slide");
    const engine::Wait untilOver = sequence.operator co_await();
    Wait(1);
    // Half the time eased by InQuad is 0.25 of 2 seconds, so the first move is halfway to 4.
    EXPECT_NEAR(X(), 2, 1e-4);
    EXPECT_FALSE(untilOver.await_ready());
    tween::KillNamed("slide");
    EXPECT_TRUE(untilOver.await_ready());
    Wait(1);
    EXPECT_NEAR(X(), 2, 1e-4);
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    tween::Sequence(node).AppendCallback(Note("lap")).Append(MoveX(4, 1)).Append(MoveX(8, 1)).Loops(2);
    Wait(2.5);
    // Half a second into the second lap, which starts from 0 again.
    EXPECT_NEAR(X(), 2, 1e-4);
    Wait(5);
    EXPECT_EQ(trace, "lap lap ");

    tween::Sequence(node).Append(MoveX(4, 1)).Append(MoveX(0, 1)).Loops(2, Loop::Yoyo);
    Wait(2.5);
    // The way out goes 8, 4, 0; half a second into the way back gives 2.
    EXPECT_NEAR(X(), 2, 1e-4);
    Wait(5);
    EXPECT_EQ(X(), 8);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    MoveX(1, 0.1f);
    tween::Scale(node, 3, 0.1f).Unscaled();
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
}

TEST_F(TweenTest, MotionsPassThroughTheirShapesAndEndExactly) {
    tween::Jump(node, {2, 0, 0}, 3, 1, 1);
    tween::Rotate(node, Vec3(0, 270, 0), 1).Eased(Ease::Linear);
    tween::PunchScale(node, Vec3(0.5f), 1);
    Wait(0.5);
    EXPECT_NEAR(node.Position().y, 3, 1e-4);
    // The turn to 270 takes the short way through -90, so halfway is -45, read as 315.
    EXPECT_NEAR(node.Euler().y, 315, 1e-2);
    Wait(0.5);
    EXPECT_EQ(node.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(node.Euler(), Vec3(0, 270, 0));
    EXPECT_EQ(node.LocalScale(), Vec3(1));

    tween::Path(node, {{2, 0, 1}, {5, 0, 1}}, 1).Eased(Ease::Linear);
    Wait(0.5);
    // The path is 1 + 3 = 4 long. Half of it is the first leg and 1 along x, from 2 to 3.
    EXPECT_NEAR(X(), 3, 1e-4);
}

TEST(EaseTest, CurvesMatchTheirFormulas) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f), 1.0877f, 1e-4);
    // The usual formula gives 2^-10 here, not 0, so the start needs a case of its own.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InExpo, 0), 0);
}

}  // namespace
