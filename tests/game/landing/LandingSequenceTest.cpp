/*
 * Runs the landing's step sequence with scripted steps and reads the outcome from a shared trace:
 * a step adds its name when it begins and "!" when it is cancelled. A test queues steps with Add,
 * hands them to the runner with Run and lets time pass. So "a!b" means that a began, was
 * cancelled, and b followed. The last test uses a step of its own to check what is still alive
 * when the runner's node is destroyed.
 */
#include "engine/core/Fault.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

/// Notes when it begins and when it is cancelled.
class ScriptedStep final : public LandingStep {
public:
    using Body = std::function<Routine()>;

    ScriptedStep(std::string name, float timeout, Body body, std::string& trace)
        : LandingStep(std::move(name), timeout), _body(std::move(body)), _trace(trace) {}

    // The name "?" makes the question itself fail, and a step without a body is not eligible. Both
    // are settled before Execute, so neither leaves a mark in the trace.
    bool IsEligible(const MainMenuLandingContext&) const override {
        if (Name() == "?") throw std::runtime_error("cannot say");
        return _body != nullptr;
    }
    Routine Execute(MainMenuLandingContext&) override {
        // Noted before the body's routine is handed over, so a body that throws later still counts
        // as begun.
        _trace += Name();
        return _body();
    }
    void Cancel(MainMenuLandingContext&) override { _trace += "!"; }

private:
    Body _body;
    std::string& _trace;
};

Routine OneSecond() {
    co_await Seconds(1);
}

Routine Throwing() {
    co_await NextStep();
    throw std::runtime_error("broken step");
}

class LandingSequenceTest : public AppTest {
protected:
    void Add(std::string name, ScriptedStep::Body body, float timeout = 999) {
        steps.push_back(std::make_unique<ScriptedStep>(std::move(name), timeout, std::move(body), trace));
    }
    // Takes the queued steps out and leaves an empty list, so that a test can add a second
    // sequence after the first.
    void Run() { runner->Run({}, std::exchange(steps, {})); }

    Ref<MainMenuLandingSequenceRunner> runner = Node::Create("runner").Add<MainMenuLandingSequenceRunner>();
    LandingSteps steps;
    std::string trace;
};

TEST_F(LandingSequenceTest, EligibleStepsRunOneAfterAnother) {
    Add("a", OneSecond);
    Add("b", nullptr);
    // An empty pointer in the list must be passed over like the step without a body.
    steps.emplace_back();
    Add("c", OneSecond);
    Run();
    // No time has passed since Run, so the first step begins within the call.
    EXPECT_EQ(trace, "a");
    Wait(1.5);
    EXPECT_EQ(trace, "ac");
    EXPECT_TRUE(runner->IsRunning());
    Wait(1);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_FALSE(WasLogged("[MainMenuLanding]"));
}

TEST_F(LandingSequenceTest, AStepThatOutstaysItsTimeIsCancelled) {
    // A time-out of -1 is raised to a tenth of a second, as the logged "0.1s" shows.
    Add("a", OneSecond, -1);
    Add("b", OneSecond);
    Run();
    Wait(0.3);
    EXPECT_EQ(trace, "a!b");
    EXPECT_TRUE(WasLogged("[MainMenuLanding] Step timeout: a (0.1s). Requesting cancel."));
}

TEST_F(LandingSequenceTest, TheFailSafeSkipsWhatIsLeft) {
    runner->globalFailSafeSeconds = 0.5f;
    Add("a", OneSecond);
    Add("b", OneSecond);
    Run();
    Wait(1.2);
    // The fail-safe strikes at 0.5 s, while a still has half a second to go. It is not cancelled,
    // having no "!", and b does not begin.
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_TRUE(WasLogged("[MainMenuLanding] Global fail-safe hit (0.5s). Enabling Play."));
}

TEST_F(LandingSequenceTest, NoExceptionLeavesTheMenuLocked) {
    Add("a", Throwing);
    Add("b", Throwing);
    Add("?", OneSecond);
    Add("c", OneSecond);
    Run();
    Wait(0.2);
    // A routine that throws costs only its own step, so b follows a. The failing eligibility
    // question ends the whole sequence, so c does not begin. That makes three faults.
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(TakeFaults().size(), 3u);
}

TEST_F(LandingSequenceTest, RunningAgainAbandonsTheFirstSequence) {
    Add("a", OneSecond);
    Add("b", OneSecond);
    Run();
    Add("x", OneSecond);
    Run();
    Wait(3);
    // The step under way is dropped without a Cancel, and b goes with its sequence.
    EXPECT_EQ(trace, "ax");
    EXPECT_FALSE(runner->IsRunning());
}

TEST_F(LandingSequenceTest, APopupThatDoesNotOpenEndsItsStep) {
    Add("a", [] { return landing::ShowForcedPopup([] {}, [] { return false; }); });
    Run();
    // The time-out is 999, so it is the popup's own wait that gives up within 0.7 s.
    Wait(0.7);
    EXPECT_FALSE(runner->IsRunning());
}

Routine LiftedFor(const MainMenuLandingContext& context, float seconds) {
    // Lives in the routine's frame, so the blocker comes back both when the routine ends and when
    // its frame is destroyed halfway. The context is held by reference and must outlive the
    // routine.
    const landing::BlockerLift lift(context);
    co_await Seconds(seconds);
}

// A step that lets the player tap the menu locks it again as it ends, however it ends, so that nothing opened from the
// menu lies under a later step's mask.
TEST_F(LandingSequenceTest, TheBlockerComesBackWhenTheStepThatLiftedItEnds) {
    const MainMenuLandingContext context{.MainCanvasUIBlocker = Node::Create("blocker")};
    const auto outstaying = [&] { return LiftedFor(context, 5); };
    Add("a", [&] { return LiftedFor(context, 1); });
    // Wants 5 s but may take 1, so it begins at about 1 s and is cut off at about 2 s, between the
    // checks at 1.5 s and 2.5 s.
    Add("b", outstaying, 1);
    Add("c", OneSecond);
    context.MainCanvasUIBlocker->SetActive(true);
    Run();
    Wait(0.5);
    EXPECT_FALSE(context.MainCanvasUIBlocker->ActiveSelf());
    Wait(1);
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(context.MainCanvasUIBlocker->ActiveSelf());
    // Cut short by its time-out.
    Wait(1);
    EXPECT_EQ(trace, "ab!c");
    EXPECT_TRUE(context.MainCanvasUIBlocker->ActiveSelf());
}

TEST_F(LandingSequenceTest, AnAnimationHoldsTheLandingUntilItsGateAndThenItsEnd) {
    Event<> gate, landed;
    // With a condition that is false the step does not wait for the gate; b, whose condition is
    // true, holds until it is raised.
    Add("a", [&] { return landing::RunToGate(gate, [] { return false; }); });
    Add("b", [&] { return landing::RunToGate(gate, [] { return true; }); });
    Add("c", [&] { return landing::WaitForEvent(landed, false); });
    // The flag says that the event has already come, so d ends without a second raise, while c has
    // to wait for the one below.
    Add("d", [&] { return landing::WaitForEvent(landed, true); });
    Run();
    Wait(1);
    EXPECT_EQ(trace, "ab");
    gate.Raise();
    Wait(1);
    EXPECT_EQ(trace, "abc");
    EXPECT_FALSE(gate.HasSubscribers());
    landed.Raise();
    Step(3);
    EXPECT_FALSE(runner->IsRunning());
}

}  // namespace

/// Notes, from its routine's frame, whether the step was still there when the routine was stopped. The notes outlive
/// the step, which goes with the runner, whenever that is.
class StepThatCleansUp final : public LandingStep {
public:
    struct Probe {
        bool stepAlive = true;
        bool cleanedUp = false;
        bool stepAliveAtCleanUp = false;
    };

    explicit StepThatCleansUp(std::shared_ptr<Probe> probe) : LandingStep("cleans up"), _probe(std::move(probe)) {}
    ~StepThatCleansUp() override { _probe->stepAlive = false; }

    bool IsEligible(const MainMenuLandingContext&) const override { return true; }
    Routine Execute(MainMenuLandingContext&) override {
        // Its destructor runs when the routine's frame is destroyed. The frame has its own share
        // of the probe, so the notes can be written even if the step has gone first.
        struct Finally {
            std::shared_ptr<Probe> probe;
            ~Finally() {
                probe->cleanedUp = true;
                probe->stepAliveAtCleanUp = probe->stepAlive;
            }
        } finally{_probe};
        // Does not end by itself, so the clean-up can only come from the routine being stopped.
        for (;;) co_await NextStep();
    }
    void Cancel(MainMenuLandingContext&) override {}

private:
    std::shared_ptr<Probe> _probe;
};

TEST_F(LandingSequenceTest, AStepStoppedWithItsSceneStillHasItselfToCleanUp) {
    const auto probe = std::make_shared<StepThatCleansUp::Probe>();
    steps.push_back(std::make_unique<StepThatCleansUp>(probe));
    Run();
    Wait(0.2);
    // Destroys the runner at once, while the routine is waiting, so the probe can be read on the
    // next line.
    runner->node.DestroyNow();
    EXPECT_TRUE(probe->cleanedUp);
    EXPECT_TRUE(probe->stepAliveAtCleanUp);
}
