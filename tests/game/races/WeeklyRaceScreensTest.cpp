/*
 * Drives the screens and landing steps of the token race and the rope race through simulated time,
 * and checks what they show and when they finish. The fixture holds a token race config that a
 * test may alter before it launches the manager; buttons and popups are built after that. Two
 * counting subclasses replace the call that would open the next screen, so a base screen's timing
 * can be watched on its own. The name cutting at the end needs neither board nor manager.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/kit/Kit.h"
#include "game/kit/Layers.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/races/TokenRaceTestConfig.h"
#include "game/races/rope/KnittingRaceLandingSteps.h"
#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/rope/KnittingRacePopup.h"
#include "game/races/rope/KnittingRaceRunView.h"
#include "game/races/token/VidEdudMainButtonController.h"
#include "game/races/token/VidEdudManager.h"
#include "game/races/token/VidEdudPopup.h"
#include "game/races/token/VidEdudRunView.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"
#include "game/races/weekly/WeeklyRaceLook.h"
#include "game/races/weekly/WeeklyRaceMainMenuFailView.h"
#include "game/races/weekly/WeeklyRaceMatchMakingView.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

/// A matchmaking that counts the run view's openings.
class CountedMatchMaking final : public WeeklyRaceMatchMakingView {
public:
    static Ref<CountedMatchMaking> Build() {
        // The title, color and picture are filler that no test here reads; the texts under test
        // are set by the base class.
        return Assemble<CountedMatchMaking>(
            kit::LayerRoot(kit::Layer::Screens), "matchMaking", [](CountedMatchMaking& self, Node& screen) {
                self.Lay(screen, {.title = "Race", .color = kit::Go, .picture = "coin"});
            });
    }
    // Has to reach 1 and stay there, so a second opening shows up as 2.
    int opened = 0;

private:
    // The configs here number their stages 0 to 2, so 3 lies past the last one, and the label is
    // still expected to read "Stage 3".
    int CurrentStageId() const override { return 3; }
    void OpenRunView() override { ++opened; }
};

/// A stage-lost screen that counts the stage popup's openings.
class CountedFailView final : public WeeklyRaceMainMenuFailView {
public:
    static Ref<CountedFailView> Build() {
        return Assemble<CountedFailView>(
            kit::LayerRoot(kit::Layer::Screens), "failView", [](CountedFailView& self, Node& screen) {
                self.Lay(screen, {.title = "Race", .color = kit::Go, .picture = "coin"}, "Lost.");
            });
    }
    int popups = 0;

private:
    void OpenStagePopup() override { ++popups; }
};

/// The token race open from Monday 9 March 2026 for two days, on Tuesday at midnight, for a player on level 100.
class WeeklyRaceScreensTest : public BoardTest {
protected:
    // The stored level counts from zero, so 99 is level 100. A test that needs another level sets
    // it again before Launch.
    WeeklyRaceScreensTest() { PlayerData::Level.Set(99); }

    // The config is recorded before the manager is created, so the manager finds it from its first
    // frame. The record receives a copy: a change to the token field after this call does not
    // reach it.
    void Launch() {
        RemoteManager::Instance()->Record<VidEdudRemoteConfig>() = token;
        Node::Create("VidEdudManager").Add<VidEdudManager>();
        Step();
    }

    // Call it after Launch. The Step gives the new button a frame before a test asks whether it is
    // active.
    Ref<VidEdudMainButtonController> BuildButton() {
        const Ref<VidEdudMainButtonController> button =
            VidEdudMainButtonController::Build(kit::LayerRoot(kit::Layer::Screens), {}, {});
        Step();
        return button;
    }

    static int FlyingTokens(const VidEdudMainButtonController& button) {
        int count = 0;
        // The comparison adds 1 or 0 for a child. A landed token drops out of the count whether it
        // was switched off or removed.
        for (Node* child : button.tokenContainer->Children()) count += child->name == "token" && child->IsActive();
        return count;
    }

    VidEdudRemoteConfig token = TokenRaceTestConfig();
};

TEST_F(WeeklyRaceScreensTest, TheTokenFlightTakesTheWholeQueueOpensItsGateAtOnceAndLandsOnce) {
    Launch();
    const Ref<VidEdudMainButtonController> button = BuildButton();
    ASSERT_TRUE(button->IsUIActive());
    // The queue is static and is filled without going through the button. The entry of 0 tokens
    // adds nothing to the flight, so 1 + 3 + 5 + 0 gives the 9 counted below.
    for (const int tokens : {1, 3, 5, 0}) VidEdudMainButtonController::EnqueueLandingTokenAnim(tokens, false);
    ASSERT_TRUE(VidEdudMainButtonController::HasLandingAnimToPlay());
    int gates = 0;
    int collected = 0;
    // Both handlers write to locals by reference, so the test waits the flight out before it
    // returns.
    button->OnLandingGateReached.Subscribe(engine::AppOwner(), [&] { ++gates; });
    button->OnLandingTokenCollected.Subscribe(engine::AppOwner(), [&] { ++collected; });

    ASSERT_TRUE(button->StartPendingAnimIfAny(0.15f));
    EXPECT_FALSE(VidEdudMainButtonController::HasLandingAnimToPlay()) << "the queue is taken whole";
    EXPECT_FALSE(button->StartPendingAnimIfAny(0.15f)) << "one flight at a time";
    // This goes just past the 0.15 given at the start. The later waits bring the clock to 1.1
    // seconds, with all the tokens out, and then to 3.1, with all of them landed.
    Wait(0.2);
    EXPECT_EQ(gates, 1) << "the gate opens as the flight begins";
    EXPECT_EQ(collected, 0);
    Wait(0.9);
    EXPECT_EQ(FlyingTokens(*button), 9) << "1 + 3 + 5 tokens, all spawned before the first jump";
    Wait(2);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(gates, 1);
    EXPECT_FALSE(button->HasPendingAnimInFlight());
    // Stays true after the landing, so it does not tell whether tokens are still in the air;
    // HasPendingAnimInFlight does.
    EXPECT_TRUE(button->IsLandingTokenExpected());
    EXPECT_EQ(FlyingTokens(*button), 0) << "landed tokens are gone";
    EXPECT_FALSE(button->StartPendingAnimIfAny(0.15f)) << "nothing is left to fly";
}

TEST_F(WeeklyRaceScreensTest, AnEnormousWinFliesAHandfulOfTokensAndStillLands) {
    Launch();
    const Ref<VidEdudMainButtonController> button = BuildButton();
    // Two entries of INT_MAX add up to 4294967294, which does not fit in an int, so the total has
    // to be limited before it serves as a number of tokens.
    for (int i = 0; i < 2; ++i) VidEdudMainButtonController::EnqueueLandingTokenAnim(INT_MAX, false);
    ASSERT_TRUE(button->StartPendingAnimIfAny(0));
    int most = 0;
    // Gives the flight at most 100 * 0.05 = 5 seconds and stops as soon as it lands. The peak is
    // sampled every 0.05 seconds, and the check above 0 makes sure that tokens were really seen.
    for (int step = 0; step < 100 && button->HasPendingAnimInFlight(); ++step) {
        Wait(0.05);
        most = std::max(most, FlyingTokens(*button));
    }
    EXPECT_FALSE(button->HasPendingAnimInFlight());
    EXPECT_TRUE(button->HasLandingTokenCollected());
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 20);
}

TEST_F(WeeklyRaceScreensTest, AHiddenButtonLeavesTheQueueForALaterLanding) {
    // Replaces the constructor's level before the launch; at this level the button stays hidden. A
    // refused start must leave the queue as it was, or the tokens would be lost to the next
    // landing.
    PlayerData::Level.Set(40);
    Launch();
    const Ref<VidEdudMainButtonController> button = BuildButton();
    ASSERT_FALSE(button->IsUIActive());
    VidEdudMainButtonController::EnqueueLandingTokenAnim(2, true);
    EXPECT_FALSE(button->StartPendingAnimIfAny(0.15f));
    EXPECT_TRUE(VidEdudMainButtonController::HasLandingAnimToPlay());
}

TEST_F(WeeklyRaceScreensTest, TheStagePopupTellsAStagesLengthInWholeMinutesAndMarksTheWeeksStages) {
    // Whole minutes are cut, not rounded, and never fall below one: 90 / 60 = 1.5 reads 1, and 30
    // / 60 = 0.5 reads 1 instead of 0.
    for (const auto& [seconds, minutes] : std::vector<std::pair<int, std::string>>{{600, "10"}, {90, "1"}, {30, "1"}}) {
        // Stage 2 is the one to change, because with stages 0 and 1 won it is the stage that the
        // popup offers.
        token.stages->at(2)->stageDurationSeconds = seconds;
        // Stages 0 and 1 are won this week.
        VidEdudPlayerData data;
        data.highestCompletedStageId = 1;
        // Stage ids start at 0, so -1 stands for no stage under way, and the popup shows its start
        // button.
        data.currentStageId = -1;
        // The anchor is the Monday on which the race opened, one day before the test's clock,
        // which places the two wins in the current event.
        data.lastProgressAnchorUtcTicks = engine::DateTime::Utc(2026, 3, 9).Ticks();
        PlayerData::VidEdudPlayerDataJson.Set(engine::ToJson(data));
        Launch();
        const Ref<VidEdudPopup> popup = VidEdudPopup::Build(kit::LayerRoot(kit::Layer::Popups));
        popup->Open();
        Step();
        ASSERT_TRUE(popup->IsOpen());
        EXPECT_EQ(popup->stageInfoText->PlainText(),
                  "Compete with other players for " + minutes + " minutes, win the race and collect great rewards!");
        const auto& slots = popup->stageSlots;
        EXPECT_TRUE(slots[0].tickRoot->IsActive() && slots[1].tickRoot->IsActive() && !slots[2].tickRoot->IsActive());
        EXPECT_TRUE(!slots[0].currentFx->IsActive() && !slots[1].currentFx->IsActive() &&
                    slots[2].currentFx->IsActive());
        EXPECT_TRUE(popup->startButtonRoot->IsActive());
        // Clears this pass's manager and popup, since the next pass launches its own.
        ResetBoard();
    }
}

TEST_F(WeeklyRaceScreensTest, TheRunViewsStageLineReadsAtTheSmallestSizeBetweenTheStageAndItsTime) {
    // Each race's longest line: the token race's with a stage of three digits of minutes.
    const auto check = [&](auto view, const std::string& line) {
        view->root->SetActive(true);
        view->stageText->SetText("Stage 3");
        view->stageInfoText->SetText(line);
        view->upperTimeText->SetText("23h 59m");
        // The new texts need a frame before their font size and bounds are read.
        Step();
        EXPECT_GE(view->stageInfoText->Layout().fontSize, kit::SmallestSize) << line;
        // Measures everything in the root's space, so that edges of texts under different parents
        // can be compared.
        const auto bounds = [&](const Ref<ui::Text>& text) { return ui::RectOf(text->node).BoundsIn(view->root); };
        const Rect words = bounds(view->stageInfoText);
        // Y grows upwards: the line's top has to stay under the stage's bottom edge, and its
        // bottom above the time's top edge.
        EXPECT_LE(words.max.y, bounds(view->stageText).min.y) << line;
        EXPECT_GE(words.min.y, bounds(view->upperTimeText).max.y) << line;
        EXPECT_LE(words.max.x, ui::RectOf(view->rewardsPanelButton->node).BoundsIn(view->root).min.x) << line;
        EXPECT_GE(words.min.x, ui::RectOf(view->backgroundTop->node).BoundsIn(view->root).max.x) << line;
    };
    check(VidEdudRunView::Build(kit::LayerRoot(kit::Layer::Screens)),
          "Compete with other players for <color=#F2C50D>240 minutes</color>, win the race and collect great rewards!");
    check(KnittingRaceRunView::Build(kit::LayerRoot(kit::Layer::Screens)),
          "Beat <color=#F2C50D>10 levels</color> before others to win the prize!");
}

TEST_F(WeeklyRaceScreensTest, TheMatchmakingCountsItsDotsAndOpensTheRunViewOnceWithinItsBounds) {
    const Ref<CountedMatchMaking> view = CountedMatchMaking::Build();
    view->Open();
    EXPECT_EQ(view->stageText->GetText(), "Stage 3") << "any stage past the second";
    std::vector<std::string> texts;
    double waited = 0;
    // Polls every 0.05 seconds and gives up after 5, so a screen that never opens fails the count
    // below instead of hanging the test.
    while (view->opened == 0 && waited < 5) {
        Wait(0.05);
        waited += 0.05;
        const std::string& text = view->searchingText->GetText();
        // Keeps a text only when it differs from the last one, so the list holds the changes and
        // not the polls. The push copies the string, as the reference is read anew after each
        // wait.
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    EXPECT_EQ(view->opened, 1);
    EXPECT_GE(waited, 1.3);
    EXPECT_LE(waited, 3.4);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Searching for opponents.");
    EXPECT_EQ(texts[1], "Searching for opponents..");
    EXPECT_EQ(texts[2], "Searching for opponents...");
    EXPECT_FALSE(view->node.IsActive());
    // Another second shows that the hidden screen does not open the run view again.
    Wait(1);
    EXPECT_EQ(view->opened, 1);
}

TEST_F(WeeklyRaceScreensTest, TheStageLostScreenTakesTapsOnlyAfterItsBounce) {
    const Ref<CountedFailView> view = CountedFailView::Build();
    view->Open();
    Wait(0.3);
    EXPECT_FALSE(view->rootCanvasGroup->interactable);
    EXPECT_FALSE(view->rootCanvasGroup->blocksInput);
    // The clock now stands at 0.65 seconds: taps are still refused at 0.3 and accepted here.
    Wait(0.35);
    EXPECT_TRUE(view->rootCanvasGroup->interactable && view->rootCanvasGroup->blocksInput);
    view->OnFullScreenClicked();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(view->popups, 1);
}

TEST_F(WeeklyRaceScreensTest, TheRewardStepDoesNotWaitWhenNoRewardScreenIsOpen) {
    Node::Create("KnittingRaceManager").Add<KnittingRaceManager>();
    Step();
    MainMenuLandingContext context;
    KnittingRaceRewardLandingStep step;
    bool ended = false;
    // The lambda captures nothing, because a coroutine would read captures through the lambda
    // object, while parameters are kept in its own frame. The references still need their targets
    // to outlive the routine.
    const auto run = [](KnittingRaceRewardLandingStep& step, MainMenuLandingContext& context, bool& ended) -> Routine {
        co_await step.Execute(context);
        ended = true;
    };
    Node::Create("runner").Add<engine::Component>().StartRoutine(run(step, context, ended));
    Step(2);
    EXPECT_TRUE(ended);
}

/// Runs a landing step's routine to its end, or for at most that long.
bool RunsOut(IMainMenuLandingStep& step, MainMenuLandingContext& context, const std::function<void()>& meanwhile,
             const std::function<void(double)>& wait) {
    bool ended = false;
    const auto run = [](IMainMenuLandingStep& step, MainMenuLandingContext& context, bool& ended) -> Routine {
        co_await step.Execute(context);
        ended = true;
    };
    Node::Create("runner").Add<engine::Component>().StartRoutine(run(step, context, ended));
    // The first half second lets the step open what it waits for, meanwhile then acts on it, and
    // the second half lets the routine finish. A call takes a full second even if the step ends
    // early.
    wait(0.5);
    meanwhile();
    wait(0.5);
    return ended;
}

TEST_F(WeeklyRaceScreensTest, TheLandingsStagePopupEndsWithAClosedPopupAndIsNotOfferedDuringARun) {
    KnittingRaceRemoteConfig rope;
    rope.enabled = true;
    // Shares the token race's opening times, so the rope race is open on the test's clock as well.
    rope.occurrences = token.occurrences;
    rope.botTypes = std::vector<std::optional<KnittingRaceBotTypeConfig>>{KnittingRaceBotTypeConfig{0, 60, 100}};
    rope.stages.emplace();
    for (int id = 0; id <= 2; ++id) {
        KnittingRaceStageConfig stage;
        stage.stageId = id;
        stage.stageWinRequirement = 3;
        stage.botCount = 1;
        stage.botTypeWeights = std::vector<int>{1};
        rope.stages->push_back(stage);
    }
    // Same order as in Launch, which is not used here because it would start the token race.
    RemoteManager::Instance()->Record<KnittingRaceRemoteConfig>() = rope;
    Node::Create("KnittingRaceManager").Add<KnittingRaceManager>();
    Step();
    MainMenuLandingContext context;
    context.KnittingRacePopup = KnittingRacePopup::Build(kit::LayerRoot(kit::Layer::Popups));
    // RunsOut is a free function and cannot reach the fixture's Wait, so it is handed over as a
    // function.
    const auto wait = [this](double seconds) { Wait(seconds); };

    KnittingRaceForcePopupShowStep step;
    EXPECT_FALSE(step.IsEligible(context)) << "nothing was asked for";
    KnittingRaceManager::SchedulePopupForNextLanding(KnittingRaceManager::ForcePopupReason::FirstTimeUnlock);
    ASSERT_TRUE(step.IsEligible(context));
    EXPECT_TRUE(RunsOut(
        step, context,
        [&] {
            EXPECT_TRUE(context.KnittingRacePopup->IsOpen());
            context.KnittingRacePopup->ExitBtnPressed();
        },
        wait))
        << "a close without a start ends the step";
    // Running the step uses up the request.
    EXPECT_EQ(*KnittingRaceManager::ForcePopupForNextLanding, KnittingRaceManager::ForcePopupReason::None);

    // Asked for again, so that the refusal below comes from the running stage and not from a
    // missing request.
    KnittingRaceManager::SchedulePopupForNextLanding(KnittingRaceManager::ForcePopupReason::FirstTimeUnlock);
    KnittingRaceManager::Instance()->StartStage(0);
    ASSERT_TRUE(KnittingRaceManager::Instance()->GetOrCreateCurrentRunViewState());
    EXPECT_FALSE(step.IsEligible(context)) << "not while a stage runs";
}

TEST(WeeklyRaceDisplayTest, NamesAreCutToTheirLengthInCharactersWithTwoDots) {
    // The limit counts the letters kept and not the dots, so a cut name is two characters longer:
    // 5 letters give 7.
    EXPECT_EQ(WeeklyRace::TruncateString("Alexandra", 5), "Alexa..");
    // A letter of two bytes counts once and is never split, and a name of as many letters stays whole.
    EXPECT_EQ(WeeklyRace::TruncateString("Zoë Ångström", 3), "Zoë..");
    // Eight letters in ten bytes: a limit counted in bytes would cut this name.
    EXPECT_EQ(WeeklyRace::TruncateString("Çağlayan", 8), "Çağlayan");
    EXPECT_EQ(WeeklyRace::TruncateString("Bob", 5), "Bob");
    // A length of 0 gives an empty string, without the dots.
    EXPECT_EQ(WeeklyRace::TruncateString("Bob", 0), "");
    EXPECT_EQ(WeeklyRace::TruncateString("Christopher!", 9), "Christoph..");
}

}  // namespace
}  // namespace vintral
