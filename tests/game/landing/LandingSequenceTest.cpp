#include "engine/core/Fault.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/kit/Kit.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/menus/tabs/BottomMenu.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

/// Notes when it begins and when it is cancelled.
class ScriptedStep final : public LandingStep {
public:
    using Body = std::function<Routine()>;

    ScriptedStep(std::string name, float timeout, Body body, std::string& trace)
        : LandingStep(std::move(name), timeout), _body(std::move(body)), _trace(trace) {}

    bool IsEligible(const MainMenuLandingContext&) const override {
        if (Name() == "?") throw std::runtime_error("cannot say");
        return _body != nullptr;
    }
    Routine Execute(MainMenuLandingContext&) override {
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
    void Run() { runner->Run({}, std::exchange(steps, {})); }

    Ref<MainMenuLandingSequenceRunner> runner = Node::Create("runner").Add<MainMenuLandingSequenceRunner>();
    LandingSteps steps;
    std::string trace;
};

TEST_F(LandingSequenceTest, EligibleStepsRunOneAfterAnother) {
    Add("a", OneSecond);
    Add("b", nullptr);
    steps.emplace_back();
    Add("c", OneSecond);
    Run();
    EXPECT_EQ(trace, "a");
    Wait(1.5);
    EXPECT_EQ(trace, "ac");
    EXPECT_TRUE(runner->IsRunning());
    Wait(1);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_FALSE(WasLogged("[MainMenuLanding]"));
}

TEST_F(LandingSequenceTest, AStepThatOutstaysItsTimeIsCancelled) {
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
    EXPECT_EQ(trace, "ax");
    EXPECT_FALSE(runner->IsRunning());
}

TEST_F(LandingSequenceTest, APopupOrMaskThatDoesNotOpenEndsItsStep) {
    const MainMenuLandingContext context{.MainCanvasUIBlocker = Node::Create("blocker")};
    Add("a", [] { return landing::ShowForcedPopup([] {}, [] { return false; }); });
    Add("b", [&] {
        return landing::ShowTutorialMask(
            context, [] {}, [] { return false; });
    });
    Run();
    Wait(0.7);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_TRUE(context.MainCanvasUIBlocker->ActiveSelf());
}

TEST_F(LandingSequenceTest, AMaskWaitsForTheHomeScreenToBeInFrontAfterItsPause) {
    InstallSound(Scenes::Root());
    Node::Create("RemoteManager").Add<RemoteManager>();
    const Ref<BottomMenu> tabs = BottomMenu::Build(kit::LayerRoot(kit::Layer::TabBar));
    const MainMenuLandingContext context{.MainCanvasUIBlocker = Node::Create("blocker")};
    int shown = 0;
    bool isUp = false;
    Add("a", [&] {
        return landing::ShowTutorialMask(
            context, [&] { ++shown; }, [&] { return isUp; });
    });
    Run();
    // A tab's page opened during the pause, as from the coin bar over an earlier popup.
    Wait(0.1);
    tabs->SettingsPressed();
    Wait(0.5);
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(runner->IsRunning());

    tabs->HomePressed();
    isUp = true;
    Add("b", [&] {
        return landing::ShowTutorialMask(
            context, [&] { ++shown; }, [&] { return isUp; });
    });
    Run();
    Wait(0.5);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(context.MainCanvasUIBlocker->ActiveSelf());
    isUp = false;
    Step(2);
    EXPECT_FALSE(runner->IsRunning());
}

TEST_F(LandingSequenceTest, AnAnimationHoldsTheLandingUntilItsGateAndThenItsEnd) {
    Event<> gate, landed;
    Add("a", [&] { return landing::RunToGate(gate, [] { return false; }); });
    Add("b", [&] { return landing::RunToGate(gate, [] { return true; }); });
    Add("c", [&] { return landing::WaitForEvent(landed, false); });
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
        struct Finally {
            std::shared_ptr<Probe> probe;
            ~Finally() {
                probe->cleanedUp = true;
                probe->stepAliveAtCleanUp = probe->stepAlive;
            }
        } finally{_probe};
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
    runner->node.DestroyNow();
    EXPECT_TRUE(probe->cleanedUp);
    EXPECT_TRUE(probe->stepAliveAtCleanUp);
}
