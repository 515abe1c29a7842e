/*
 * Runs both weekly races through their real managers, with the clock, the saved records and the
 * remote settings under the test's control. A test adjusts the settings held by the fixture, calls
 * Launch to hand them over and create the managers, then drives the races with wins, clock jumps
 * and relaunches. Results are read from the managers, the coin balance and the analytics reports,
 * which the fixture gathers as text across relaunches. Moving the clock plays nothing by itself,
 * so a jump is followed by a refresh, a simulation, a frame or a relaunch before anything is
 * checked.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "engine/ui/Text.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Layers.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/races/TokenRaceTestConfig.h"
#include "game/races/rope/KnittingRaceMainButtonController.h"
#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/token/VidEdudManager.h"
#include "game/races/weekly/WeeklyRace.h"
#include "services/publisher/Journal.h"
#include "services/publisher/RemoteConfig.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

namespace Calendar = engine::Calendar;
using engine::DateTime;
using engine::TimeSpan;

// The start of the week the tests open in. The races save a window's start as their anchor, so
// other weeks are checked as this day plus a multiple of seven.
const DateTime Monday = DateTime::Utc(2026, 3, 9);

/// Both weekly races open from Monday 00:00 UTC for two days, with a day of cooldown. The clock starts on Tuesday
/// 10 March 2026 at midnight, a day into the week; the player is on level 100.
class WeeklyRacesTest : public BoardTest {
protected:
    // Only fills in settings. The managers come with Launch, which leaves a test's body free to
    // change these values first.
    WeeklyRacesTest() {
        rope.enabled = true;
        rope.occurrences = std::vector<std::optional<WeeklyOccurrence>>{WeeklyOccurrence{}};
        // Bot type 0 attempts a level every 60 seconds and, with 100 as its last value, wins each
        // attempt. Both bots of a stage therefore reach the goal of 3 after three minutes unless
        // the player gets there first.
        rope.botTypes = std::vector<std::optional<KnittingRaceBotTypeConfig>>{KnittingRaceBotTypeConfig{0, 60, 100}};
        rope.stages.emplace();
        // Stages 0 to 2 are the week's climb and 3 is the one played again after them. The prize
        // is 100 coins plus the stage's id, so the balance tells which stage paid, and stage 0
        // alone gives 25 coins at its start.
        for (int id = 0; id <= 3; ++id) {
            KnittingRaceStageConfig stage;
            stage.stageId = id;
            stage.stageWinRequirement = 3;
            stage.botCount = 2;
            // One weight for each bot type, in the same order. A test that adds a type extends
            // this list too.
            stage.botTypeWeights = std::vector<int>{1};
            stage.rewards = std::vector<std::optional<KnittingRaceStageConfig::RewardEntry>>{{{0, 100 + id, 0}}};
            if (id == 0) stage.goodToStart = ShopGood{GoodType::Coin1, 25, 0};
            stage.startUnlimitedLifeSeconds = 600;
            rope.stages->push_back(stage);
        }
        // The saved level counts from zero, so 99 stands for level 100.
        PlayerData::Level.Set(99);
        // Reports are kept as their JSON text for Reported to search. The subscription captures
        // this fixture, and Relaunch makes it again after the board is reset.
        OlvendSDK::Journal::OnAppended.Subscribe(
            engine::AppOwner(), [this](auto, const engine::Json& report) { reports.push_back(report.Dump()); });
    }

    // The settings are copied into the remote records before the managers are created, so they are
    // there from the managers' first moment. The step at the end gives the managers a frame to
    // start in.
    void Launch() {
        RemoteManager::Instance()->Record<KnittingRaceRemoteConfig>() = rope;
        RemoteManager::Instance()->Record<VidEdudRemoteConfig>() = token;
        RemoteManager::Instance()->IsEventsUsingServerTime = usesServerTime;
        Node::Create("KnittingRaceManager").Add<KnittingRaceManager>();
        Node::Create("VidEdudManager").Add<VidEdudManager>();
        Step();
    }
    /// The app ended and started again, that much later.
    void Relaunch(double minutes = 0) {
        // The old session gets one last frame before the clock moves by the given minutes, so it
        // never plays that gap; the new managers find it at their start. A clock changed before
        // this call is different: the old session still has this frame at the new time.
        Step();
        Later(minutes);
        ResetBoard();
        PlayerData::Level.Set(99);
        OlvendSDK::Journal::OnAppended.Subscribe(
            engine::AppOwner(), [this](auto, const engine::Json& report) { reports.push_back(report.Dump()); });
        Launch();
    }
    // Moves the clock without playing a frame, so nothing has reacted yet when this returns.
    static void Later(double minutes) { Calendar::Advance(TimeSpan::FromMinutes(minutes).Ticks()); }
    // Looks the manager up at each call, because a relaunch creates a new one. A reference taken
    // before a relaunch must not be used after it.
    static KnittingRaceManager& Rope() { return *KnittingRaceManager::Instance(); }
    static VidEdudManager& Token() { return *VidEdudManager::Instance(); }
    // Sends the same signal that both managers count from, so one win moves every race with a
    // stage under way.
    static void Win(int levels = 1) {
        for (int i = 0; i < levels; ++i) LevelCompleted.Run(LevelEnd());
    }
    // The player's steps come first and the bots' follow in their order. The state and its
    // participants must exist, as neither is checked.
    static std::vector<int> Steps(const KnittingRaceRunViewState* state) {
        std::vector<int> steps;
        for (const auto& participant : *state->participants) steps.push_back(participant->currentStep);
        return steps;
    }
    // Counts the reports that contain all the given parts as plain text. A part such as
    // "user_won":1 has to match the dumped JSON to the letter, and an event name together with a
    // date picks out one week's report.
    int Reported(std::initializer_list<std::string_view> parts) const {
        return static_cast<int>(std::ranges::count_if(reports, [&](const std::string& report) {
            return std::ranges::all_of(parts, [&](std::string_view part) { return report.find(part) != report.npos; });
        }));
    }

    // Launch copies this, so a change made afterwards reaches the managers only with the next
    // relaunch.
    KnittingRaceRemoteConfig rope;
    VidEdudRemoteConfig token = TokenRaceTestConfig();
    bool usesServerTime = false;
    std::vector<std::string> reports;
};

TEST_F(WeeklyRacesTest, TheRopeRacesSeasonStartsAndAStageIsWonAfterItsParticipantsAreMade) {
    Launch();
    KnittingRaceManager& race = Rope();
    ASSERT_TRUE(race.IsInitialized());
    EXPECT_EQ(race.CurrentState(), CycleState::Active);
    // The anchor is the window's start on Monday, not the Tuesday on which the game was first
    // opened.
    EXPECT_EQ(race.GetPlayerData()->lastProgressAnchorUtcTicks, Monday.Ticks());
    EXPECT_EQ(
        Reported({"knitting_race_season_started", "2026-03-09T00:00:00.0000000Z", "2026-03-11T00:00:00.0000000Z"}), 1);

    ASSERT_EQ(race.GetNextStageToStartConfig()->stageId, 0);
    const int startCoins = Inventory::Coin.Value();
    race.StartStage(0);
    EXPECT_EQ(race.PendingStartRewardUnlimitedSeconds(), 0) << "the good comes before the seconds";
    // Pays the 25 coins of stage 0. The reward has two parts, and the one for unlimited lives is
    // not offered until this part is claimed.
    race.ClaimPendingStartRewardNow();
    EXPECT_EQ(Inventory::Coin.Value(), startCoins + 25);
    race.StartStage(0);
    EXPECT_FALSE(race.HasPendingStartReward()) << "a stage's start reward comes once a week";

    Win();
    EXPECT_FALSE(race.HasActiveRun()) << "no participants before a screen asks";
    const KnittingRaceRunViewState* state = race.GetOrCreateCurrentRunViewState();
    ASSERT_TRUE(state && race.HasActiveRun());
    // The player and the two bots the stage asks for. Making them is also what reports the stage
    // as started, with both bots of type 0.
    EXPECT_EQ(state->participants->size(), 3u);
    EXPECT_EQ(Reported({"knitting_race_stage_started", R"("bot_types":"0/0")"}), 1);

    // Three wins meet the requirement whatever the earlier one counted for. From here the count is
    // held at 3 until the result is acknowledged.
    Win(3);
    EXPECT_TRUE(race.HasPendingStageResult() && race.PendingUserWon());
    Win();
    EXPECT_EQ(race.GetPlayerData()->currentStageWinCount, 3) << "a win while the result waits does not count";
    EXPECT_EQ(Reported({"knitting_race_stage_completed"}), 0) << "the stage completes at acknowledgement";
    const int coins = Inventory::Coin.Value();
    ASSERT_EQ(race.GetPendingStageRewardsSnapshot().size(), 1u);
    // One call pays the prize, reports the completion and moves the race on to stage 1; the checks
    // below look at each of these.
    race.ClaimPendingStageRewardsNow();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 100);
    EXPECT_EQ(Reported({"knitting_race_stage_completed", R"("user_won":1)"}), 1);
    EXPECT_EQ(race.HighestCompletedStageId(), 0);
    EXPECT_EQ(race.GetNextStageToStartConfig()->stageId, 1);
    // The reason is handed over at the next landing on the home screen, inviting the player to the
    // stage that now waits.
    EXPECT_EQ(KnittingRaceManager::ConsumeAutoPopupForNextLanding(),
              WeeklyRaceForcePopupReason::AwaitingStageStartAfterStageComplete);
}

TEST_F(WeeklyRacesTest, TheRopeRacesButtonInvitesToAStageWithItsBadgeAndThenTellsThePlayersPlace) {
    Launch();
    const Ref<KnittingRaceMainButtonController> button =
        KnittingRaceMainButtonController::Build(kit::LayerRoot(kit::Layer::Screens), {}, {});
    Step();
    ASSERT_TRUE(button->IsUIActive());
    // Text is read only while its root is shown, so an empty string means hidden, even if the
    // label still holds an old value.
    const auto badge = [&] {
        return button->notificationBadgeRoot->ActiveSelf() ? button->notificationBadgeCountText->GetText() : "";
    };
    const auto place = [&] { return button->rankTextRoot->ActiveSelf() ? button->rankText->GetText() : ""; };
    EXPECT_EQ(badge(), "!");
    EXPECT_EQ(place(), "");

    // A running stage: no badge, and the place among the bots, a tie counting as the lead.
    Rope().StartStage(0);
    Rope().ClaimPendingStartRewardNow();
    Rope().GetOrCreateCurrentRunViewState();
    Step();
    // Nobody has won yet, so all three stand at 0 and the tie gives the player first place.
    EXPECT_EQ(place(), "1");
    EXPECT_EQ(badge(), "");
    // Both bots win a level each minute: after two they lead, and the player is third until the wins catch up.
    Later(2);
    // The jump alone moves no bot; this plays the two minutes. Each bot then has 2 of the 3 wins
    // needed, so the stage is still open for the player to catch up.
    Rope().SimulateRaceUpToNow(true);
    Step();
    EXPECT_EQ(place(), "3");
    Win(2);
    Step();
    // Two wins make it 2 each, and the tie counts for the player again.
    EXPECT_EQ(place(), "1");

    // The stage won and collected ends it: the place goes, and the badge invites to the next stage again.
    Win();
    Step();
    ASSERT_TRUE(Rope().HasPendingStageResult());
    // The place stays on the button while the won stage waits to be collected.
    EXPECT_EQ(place(), "1");
    Rope().ClaimPendingStageRewardsNow();
    Step();
    EXPECT_FALSE(Rope().HasActiveRun());
    EXPECT_EQ(place(), "");
    EXPECT_EQ(badge(), "!");

    // Dismissed, as opening the stage popup does, the badge stays away through the state's changes of this run.
    button->DismissBadge();
    // Refreshes the state to give the badge an occasion to return, which a dismissed one must not
    // take.
    Rope().RefreshStateNow();
    Step();
    EXPECT_EQ(badge(), "");
}

TEST_F(WeeklyRacesTest, RopeBotsMoveWithTheWallClockWhileTheGameIsClosedAndTheFirstToTheGoalStopsEveryone) {
    // The 90-second type gets a weight of 0 below, so it is never drawn. Were the second bot of
    // that type, it would stand at 1 and not 2 when the first one wins at 180 seconds.
    rope.botTypes->push_back(KnittingRaceBotTypeConfig{1, 90, 100});
    (*rope.stages)[0]->botTypeWeights = std::vector<int>{1, 0};
    Launch();
    Rope().StartStage(0);
    Rope().GetOrCreateCurrentRunViewState();
    Win();

    // An hour is far more than the three minutes the race needs, which shows that the bots stop at
    // the goal and do not play out the whole gap.
    Relaunch(60);
    // One attempt a minute for each bot: the first reaches 3 at 180 s, just before the second's third attempt.
    KnittingRaceManager& race = Rope();
    ASSERT_TRUE(race.HasPendingStageResult());
    EXPECT_FALSE(race.PendingUserWon());
    // The player's single win from before the relaunch is kept beside the bots' steps.
    EXPECT_EQ(Steps(race.CurrentRunViewState()), (std::vector<int>{1, 3, 2}));

    // Marks the loss as seen. That is what lets the next start confirm it without the player.
    race.NotifyPendingStageResultShownToUser();
    Relaunch();
    EXPECT_FALSE(Rope().HasPendingStageResult()) << "a loss already seen is confirmed at start-up";
    EXPECT_EQ(Rope().GetNextStageToStartConfig()->stageId, 0) << "a lost stage is played again";
}

TEST_F(WeeklyRacesTest, AWonStageWaitsForItsCollectionAcrossARelaunchAndTheFinalStageReplaysAsThree) {
    // With these bots the player's three wins decide every stage of the test.
    rope.botTypes = std::vector<std::optional<KnittingRaceBotTypeConfig>>{KnittingRaceBotTypeConfig{0, 0, 100}};
    Launch();
    for (int id = 0; id <= 2; ++id) {
        Rope().StartStage(Rope().GetNextStageToStartConfig()->stageId);
        Rope().GetOrCreateCurrentRunViewState();
        Win(3);
        // On the last of the three rounds the game closes between the win and its collection, so
        // the result has to come back from the saved record.
        if (id == 2) Relaunch(5);
        ASSERT_TRUE(Rope().HasPendingStageResult() && Rope().PendingUserWon());
        Rope().ClaimPendingStageRewardsNow();
    }
    EXPECT_EQ(Rope().HighestCompletedStageId(), 2);
    // Stages 0, 1 and 2 are done, so stage 3 is offered. While it runs, the next stage to start is
    // still 3, which is how the replay repeats.
    const KnittingRaceStageConfig* replay = Rope().GetNextStageToStartConfig();
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->stageId, 3);
    Rope().StartStage(3);
    EXPECT_EQ(Rope().CurrentStageId(), 3);
    EXPECT_EQ(Rope().GetNextStageToStartConfig()->stageId, 3);
}

TEST_F(WeeklyRacesTest, TheWeekEndsThroughCooldownAndTheNextWeekCollectsEitherRacesWinLeftUncollected) {
    rope.botTypes = std::vector<std::optional<KnittingRaceBotTypeConfig>>{KnittingRaceBotTypeConfig{0, 0, 100}};
    // The wins collected for the player are counted in this manager's statistics, so it has to
    // exist before they are paid.
    Node::Create("stats").Add<PlayerInGameStatsManager>();
    Launch();
    // Counts won stages in either race's results, whose element types differ.
    const auto wins = [](const auto& results) {
        return std::ranges::count_if(*results, [](const auto& result) { return result.userWon; });
    };
    Rope().StartStage(0);
    Rope().GetOrCreateCurrentRunViewState();
    Win(3);
    ASSERT_TRUE(Rope().HasPendingStageRewards());

    // From Tuesday midnight to Wednesday midnight, where the two-day window ends. Another day uses
    // up the cooldown, and the five days further down lead to the Tuesday of the next week.
    Later(24 * 60);
    Rope().RefreshStateNow();
    EXPECT_EQ(Rope().CurrentState(), CycleState::Cooldown);
    // The run is over with the window although its prize has not been collected; the prize stays
    // owed until the next week begins.
    EXPECT_FALSE(Rope().HasActiveRun());
    Later(24 * 60);
    Rope().RefreshStateNow();
    EXPECT_EQ(Rope().CurrentState(), CycleState::Waiting);
    EXPECT_EQ(Reported({"knitting_race_season_ended"}), 1);

    const int coins = Inventory::Coin.Value();
    Later(5 * 24 * 60);
    Rope().RefreshStateNow();
    EXPECT_EQ(Rope().CurrentState(), CycleState::Active);
    // The new week's own Monday. Entering it is what pays the old week's debts.
    EXPECT_EQ(Rope().GetPlayerData()->lastProgressAnchorUtcTicks, Monday.AddDays(7).Ticks());
    EXPECT_EQ(Inventory::Coin.Value(), coins + 100 + 25) << "the prize, and the start reward that the popup never paid";
    EXPECT_FALSE(Rope().HasPendingStageRewards() || Rope().HasPendingStageResult());
    // No stage is under way in the new week; -1 stands for none.
    EXPECT_EQ(Rope().CurrentStageId(), -1);
    EXPECT_EQ(Reported({"knitting_race_season_ended"}), 1) << "the season's end is reported once";
    // Collected as the run view would: the stage's event, the profile's count and the home screen's word of it.
    EXPECT_EQ(Reported({"knitting_race_stage_completed", R"("stage_id":0)", R"("user_won":1)"}), 1);
    EXPECT_EQ(wins(PlayerInGameStatsManager::GetStats()->knittingRaceStageResults), 1);
    EXPECT_TRUE(KnittingRaceManager::ConsumeLastWeekPrizesPaid());
    EXPECT_FALSE(KnittingRaceManager::ConsumeLastWeekPrizesPaid()) << "told of once";
    EXPECT_EQ(Rope().HighestCompletedStageId(), -1) << "the new week starts from its first stage";

    // The token race pays what was not collected too.
    Token().RefreshStateNow();
    Token().StartStage(0);
    Token().GetOrCreateCurrentRunViewState();
    Win();
    // A token stage lasts an hour and is decided by time, so 61 minutes take it past its end. The
    // check is forced on the next line because the jump plays no frame.
    Later(61);
    Token().ForceCheckStageCompletionNow();
    ASSERT_TRUE(Token().HasPendingStageRewards());
    const int before = Inventory::Coin.Value();
    // A full week later, inside the next open window, where the token race pays the uncollected 50
    // coins.
    Later(7 * 24 * 60);
    Token().RefreshStateNow();
    EXPECT_FALSE(Token().HasPendingStageRewards() || Token().HasPendingStageResult());
    EXPECT_EQ(Inventory::Coin.Value(), before + 50);
    EXPECT_EQ(Reported({"vid_edud_stage_completed", R"("user_won":1)"}), 1);
    EXPECT_EQ(wins(PlayerInGameStatsManager::GetStats()->vidEdudStageResults), 1);
    // A later refresh and a new start from the saved record must both find the prize already
    // settled.
    Later(60);
    Token().RefreshStateNow();
    Relaunch();
    EXPECT_EQ(Inventory::Coin.Value(), before + 50) << "the prize is paid once";
    EXPECT_EQ(Reported({"vid_edud_stage_completed"}), 1);
}

TEST_F(WeeklyRacesTest, WithoutTheTimeServiceOnlyTheSavedWindowStaysActive) {
    // The races now ask for server time, which this test never supplies, so they cannot open a
    // window by the device clock.
    usesServerTime = true;
    Launch();
    EXPECT_EQ(Rope().CurrentState(), CycleState::Waiting) << "no saved window yet";

    // A record that already holds this week's anchor, written as JSON where the next start reads
    // it. With it the race can go on inside the window it knew.
    KnittingRacePlayerData saved = KnittingRacePlayerData::Default();
    saved.lastProgressAnchorUtcTicks = Monday.Ticks();
    PlayerData::KnittingRacePlayerDataJson.Set(engine::ToJson(saved));
    Relaunch();
    EXPECT_EQ(Rope().CurrentState(), CycleState::Active);
    // Thursday midnight, past the window's end on Wednesday. The saved window no longer holds, and
    // its season is reported ended.
    Later(2 * 24 * 60);
    Rope().RefreshStateNow();
    EXPECT_EQ(Rope().CurrentState(), CycleState::Waiting) << "never Cooldown without the time service";
    EXPECT_EQ(Reported({"knitting_race_season_ended"}), 1);
}

TEST_F(WeeklyRacesTest, AWindowTooFarAheadIsSnappedOnceAndKeepsItsStage) {
    // The last two values, 19 and 5 days in seconds, make a window of 24 days, much longer than a
    // week.
    rope.occurrences = std::vector<std::optional<WeeklyOccurrence>>{WeeklyOccurrence{1, 0, 19 * 86400, 5 * 86400}};
    Launch();
    EXPECT_EQ(Rope().CurrentState(), CycleState::Active);
    Rope().StartStage(0);
    Rope().GetOrCreateCurrentRunViewState();
    Win();
    // A refresh between two wins. If it snapped the window again, the stage would be lost, the
    // count would not reach 2 and the season would be reported begun twice.
    Rope().RefreshStateNow();
    Win();
    EXPECT_EQ(Rope().GetPlayerData()->currentStageWinCount, 2);
    EXPECT_EQ(Reported({"knitting_race_season_started"}), 1);
}

TEST_F(WeeklyRacesTest, AttemptClocksKeepEachBotsRhythm) {
    // The fields are the seconds already waited, the interval, the time that passes, and then the
    // expected attempts and the seconds left on the clock.
    struct Case {
        double pending, interval, elapsed;
        int attempts;
        double after;
    };
    // 50 + 5 stays below 60, so no attempt is made; 55 + 10 makes one and leaves 5; an hour holds
    // exactly 60. In the last case 130 waited seconds count as 10, since whole intervals are
    // dropped without being played, and 5 more make 15.
    for (const Case& c :
         {Case{50, 60, 5, 0, 55}, Case{55, 60, 10, 1, 5}, Case{0, 60, 3600, 60, 0}, Case{130, 60, 5, 0, 15}}) {
        std::vector<WeeklyRace::AttemptClock> clocks{WeeklyRace::StartClock(0, c.interval, c.pending)};
        int attempts = 0;
        // The callback returns whether to stop. The comma counts the attempt and then returns
        // false, so the whole span is played, and nullopt sets no cap.
        WeeklyRace::RunAttempts(clocks, c.elapsed, std::nullopt, [&](const auto&) { return ++attempts, false; });
        EXPECT_EQ(attempts, c.attempts) << c.pending << " + " << c.elapsed;
        EXPECT_NEAR(clocks[0].since, c.after, 1e-6) << c.pending << " + " << c.elapsed;
    }
    // Two bots due together: the earlier in the list goes first; a stop ends the span for both.
    std::vector<WeeklyRace::AttemptClock> pair{WeeklyRace::StartClock(0, 10, 0), WeeklyRace::StartClock(1, 10, 0)};
    std::vector<size_t> order;
    EXPECT_TRUE(WeeklyRace::RunAttempts(pair, 100, std::nullopt, [&](const auto& clock) {
        order.push_back(clock.participant);
        return order.size() == 3;
    }));
    // Both are due at 10 seconds, giving 0 then 1, and again at 20, where bot 0 makes the third
    // attempt and stops the run before bot 1 has its turn.
    EXPECT_EQ(order, (std::vector<size_t>{0, 1, 0}));
    // Bot 1's attempt due at 20 seconds is not made, and its clock stands at 0 rather than at a
    // full interval.
    EXPECT_NEAR(pair[1].since, 10 - 10, 1e-6);
    // The token race's cap.
    std::vector<WeeklyRace::AttemptClock> fast{WeeklyRace::StartClock(0, 0.1, 0)};
    int count = 0;
    // A tenth of a second fits 864000 times into a day, so it is the cap that ends this run.
    WeeklyRace::RunAttempts(fast, 86400, VidEdudManager::MAX_ATTEMPTS, [&](const auto&) { return ++count, false; });
    EXPECT_EQ(count, 10001);
}

TEST_F(WeeklyRacesTest, TheRopeRaceCountsATinyIntervalAsATenthOfASecondWithoutACap) {
    // Type 0 never wins, which keeps the race from ending at the goal of 3 and lets the attempts
    // run on through the whole span. Type 1 always wins but has a negative interval.
    rope.botTypes = std::vector<std::optional<KnittingRaceBotTypeConfig>>{KnittingRaceBotTypeConfig{0, 0.0001f, 0},
                                                                          KnittingRaceBotTypeConfig{1, -5, 100}};
    (*rope.stages)[0]->botTypeWeights = std::vector<int>{1, 1};
    Launch();
    Rope().StartStage(0);
    // Works on a copy, with the types set by hand below, because both weigh the same and the draw
    // could give either bot either type. Index 0 is the player.
    KnittingRaceRunViewState state = *KnittingRaceManager::CloneRunViewState(Rope().GetOrCreateCurrentRunViewState());
    (*state.participants)[1]->botType = 0;
    (*state.participants)[2]->botType = 1;
    // An interval counted as 0.1 seconds fits 20000 times into 2000.05 seconds and leaves 0.05,
    // which is what the bot's clock must show.
    const KnittingRaceRunViewState after = Rope().SimulateRaceInterval(state, *Rope().FindStageConfigById(0), 2000.05);
    EXPECT_NEAR((*after.participants)[1]->pendingTrySeconds, 0.05, 1e-3) << "20000 attempts, beyond any cap";
    EXPECT_EQ((*after.participants)[2]->currentStep, 0) << "a negative interval never attempts";
}

TEST_F(WeeklyRacesTest, TheTokenRaceIsDecidedByTimeWithTokensByDifficulty) {
    // Counts below 1 are raised to 1 when the race takes its settings: 0 and -4 become 1, and 9
    // stays.
    token.hardLevelsTokenCounts = std::vector<int>{0, -4, 9};
    token.botTypes =
        std::vector<std::optional<VidEdudBotTypeConfig>>{VidEdudBotTypeConfig{0, 600, 100, {{0, 0, 1}}, 0}};
    Launch();
    VidEdudManager& race = Token();
    EXPECT_EQ(race.GetRemoteConfig()->hardLevelsTokenCounts, (std::vector<int>{1, 1, 9}));
    race.StartStage(0);
    ASSERT_TRUE(race.GetOrCreateCurrentRunViewState());
    // Two wins of the default difficulty give 1 token each.
    Win(2);
    EXPECT_EQ(race.GetPlayerData()->currentStageTokenCount, 2);
    EXPECT_EQ(Reported({"vid_edud_stage_started"}), 1);

    // Closed for two hours: the bot plays only the stage's hour, one 9-token win every ten minutes.
    Relaunch(120);
    ASSERT_TRUE(Token().HasPendingStageResult());
    EXPECT_FALSE(Token().PendingUserWon());
    // The stage's 3600 seconds hold six attempts of 600 seconds, so 54 tokens; playing the full
    // two hours would have given 108.
    EXPECT_EQ((*Token().CurrentRunViewState()->participants)[1]->currentTokens, 6 * 9);
    TimeSpan remaining;
    // Once the stage is decided the call may either fail or give no time left. Both are accepted.
    EXPECT_FALSE(Token().TryGetStageRemaining(remaining) && remaining > TimeSpan());
}

TEST_F(WeeklyRacesTest, BothRacesRunAtOnceAndTheRopeRacesPanelShowsFirst) {
    // This bot attempts but never wins, so a single token puts the player in first place.
    token.botTypes = std::vector<std::optional<VidEdudBotTypeConfig>>{VidEdudBotTypeConfig{0, 60, 0, {}, 0}};
    Launch();
    Rope().StartStage(0);
    Token().StartStage(0);
    Rope().GetOrCreateCurrentRunViewState();
    Token().GetOrCreateCurrentRunViewState();
    // One signal, counted once by each race.
    Win();
    EXPECT_EQ(Rope().GetPlayerData()->currentStageWinCount, 1);
    EXPECT_EQ(Token().GetPlayerData()->currentStageTokenCount, 1);
    // Both races could show their panel after this win. The name given back is that of the first
    // handler to take it.
    EXPECT_EQ(WinScreenShowsRace.FirstHandling(), "KnittingRaceManager");
    FeatureAnalytics values;
    // The managers write their values into the record passed in.
    AnalyticsFeatureValues.Run(values);
    EXPECT_EQ(values.knittingRaceStageId, 0);
    int rank = 0, total = 0;
    ASSERT_TRUE(Token().TryGetUserRank(rank, total));
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(total, 2);
}

// Four ordinary weeks, each with its first stage started, then the real week with a stage under way; one start ten
// weeks back and one nine weeks back, then the clock put right: the real week is the one left last before the turn, so
// it comes back as it stood, and pays nothing again.
TEST_F(WeeklyRacesTest, TheRealWeekComesBackAsItStoodAfterTwoStartsFarBack) {
    (*token.stages)[0]->goodToStart = ShopGood{GoodType::Coin1, 25, 0};
    // Both clocks are set to the same moment, so device and server agree on the week. The relaunch
    // then gives the old session one frame at the new time before the new one starts.
    const auto startAt = [this](DateTime at) {
        Calendar::PinDevice(at.Ticks());
        Calendar::PinServer(at.Ticks());
        Relaunch();
    };
    // Ten in the morning on Tuesday, inside the two-day window in every week the test visits.
    const DateTime tuesday = Monday.AddDays(1).AddSeconds(10 * 3600);
    // Walks forward in time from four weeks back to the real week, and checks at each start that
    // the week's own Monday is the anchor.
    for (int weeksBack = 4; weeksBack >= 0; --weeksBack) {
        startAt(tuesday.AddDays(-7 * weeksBack));
        ASSERT_EQ(Token().GetPlayerData()->lastProgressAnchorUtcTicks, Monday.AddDays(-7 * weeksBack).Ticks());
        Token().StartStage(0);
        Token().ClaimPendingStartRewardNow();
        Token().GetOrCreateCurrentRunViewState();
    }
    Win(2);
    const int coins = Inventory::Coin.Value();
    const int tokens = Token().GetPlayerData()->currentStageTokenCount;
    ASSERT_GT(tokens, 0);

    // Ten and nine whole weeks back are Tuesdays too, so each of these starts falls in an open
    // window and begins a week of its own.
    startAt(tuesday.AddDays(-70));
    startAt(tuesday.AddDays(-63));
    // Forgets the reports so far, so that a season begun on the return would stand out.
    reports.clear();
    // Ten minutes after the stage was started, well within its hour, so it has to be still
    // undecided.
    startAt(tuesday.AddSeconds(600));
    const VidEdudPlayerData& data = *Token().GetPlayerData();
    EXPECT_EQ(data.lastProgressAnchorUtcTicks, Monday.Ticks());
    EXPECT_EQ(data.currentStageId, 0) << "the stage under way runs on";
    EXPECT_EQ(data.currentStageTokenCount, tokens);
    EXPECT_FALSE(Token().WillStageGrantStartRewardOnFirstStart(0)) << "its start reward was paid";
    EXPECT_EQ(Inventory::Coin.Value(), coins);
    EXPECT_EQ(Reported({"vid_edud_season_started"}), 0) << "no week begins";
}

// A stage under way while the clock is turned a year ahead in the middle of a session: the bots do not run on into the
// year, the token race's stage is not decided by it, and with the clock put right both stages run on as they stood.
TEST_F(WeeklyRacesTest, AStageUnderWayRunsOnlyInItsOwnWeekWhateverTheClockSays) {
    // At one level every ten minutes, the short waits in this test are not enough for a bot to
    // move; a step in the result could only come from the year.
    rope.botTypes = std::vector<std::optional<KnittingRaceBotTypeConfig>>{KnittingRaceBotTypeConfig{0, 600, 100}};
    Launch();
    Rope().StartStage(0);
    Rope().GetOrCreateCurrentRunViewState();
    Token().StartStage(0);
    Token().GetOrCreateCurrentRunViewState();
    Win();
    // 365 days are 52 weeks and a day, so the clock lands on a Wednesday midnight, just as that
    // week's window closes.
    const TimeSpan year = TimeSpan::FromDays(365);
    Calendar::Advance(year.Ticks());
    Wait(61);
    // Asking for the run brings the rope race up to the present, which is where bots playing
    // through the year would show.
    Rope().GetOrCreateCurrentRunViewState();
    Token().ForceCheckStageCompletionNow();
    EXPECT_FALSE(Rope().HasPendingStageResult()) << "the bots ran on into a year ahead";
    EXPECT_FALSE(Token().HasPendingStageResult()) << "the stage was decided by a clock a year ahead";

    Calendar::Advance(-year.Ticks());
    // One more minute in the stage's own week. The player's win is kept, and both bots are still
    // short of their first ten minutes.
    Relaunch(1);
    ASSERT_EQ(Rope().CurrentStageId(), 0);
    EXPECT_EQ(Steps(Rope().GetOrCreateCurrentRunViewState()), (std::vector<int>{1, 0, 0}))
        << "the bots, a level every ten minutes, run on from the moment they stood at";
    EXPECT_EQ(Token().CurrentStageId(), 0);
    EXPECT_FALSE(Token().HasPendingStageResult());
}

// The developer's reset forgets every week the clock left: the week begins anew, and no week left comes back.
TEST_F(WeeklyRacesTest, TheDevelopersResetStartsTheWeekAfreshAndForgetsTheWeeksLeft) {
    Launch();
    Rope().StartStage(0);
    Rope().ClaimPendingStartRewardNow();
    // Three whole weeks back is a Tuesday again. The relaunch there opens another week and leaves
    // the real one aside, and the way forward shows that it returns with its stage.
    Calendar::Advance(TimeSpan::FromDays(-21).Ticks());
    Relaunch();
    Calendar::Advance(TimeSpan::FromDays(21).Ticks());
    Relaunch();
    ASSERT_EQ(Rope().CurrentStageId(), 0) << "the week came back";
    // Cleared so that the season begun by the reset is counted alone.
    reports.clear();
    Rope().Debug_ResetKnittingRace();
    const KnittingRacePlayerData& data = *Rope().GetPlayerData();
    EXPECT_EQ(data.lastProgressAnchorUtcTicks, Monday.Ticks());
    EXPECT_EQ(data.currentStageId, -1);
    EXPECT_TRUE(Rope().WillStageGrantStartRewardOnFirstStart(0));
    // No list and an empty list both mean that no week is kept.
    EXPECT_TRUE(!data.keptAside || data.keptAside->empty());
    EXPECT_EQ(Reported({"knitting_race_season_started"}), 1);

    // The earlier visit three weeks back was forgotten as well, so the race there has no stage and
    // its start reward is due again.
    Calendar::Advance(TimeSpan::FromDays(-21).Ticks());
    Relaunch();
    EXPECT_EQ(Rope().CurrentStageId(), -1);
    EXPECT_TRUE(Rope().WillStageGrantStartRewardOnFirstStart(0)) << "the week three back is new again";
}

// Seven new weeks one after another, the clock turned back into the first, no longer kept, then put right and on to
// the next: each week's season is reported begun once, when the clock is first in it, and ended once, when the clock
// first leaves it, however often the clock comes and goes.
TEST_F(WeeklyRacesTest, EachWeeksSeasonIsReportedBegunOnceAndEndedOnceHoweverTheClockWalks) {
    const DateTime tuesday = Monday.AddDays(1).AddSeconds(10 * 3600);
    // Weeks counted from Monday: seven new ones, then the first again, back to the last of them,
    // and on to a new one.
    const std::vector<int> weeks{0, 1, 2, 3, 4, 5, 6, 0, 6, 7};
    for (size_t start = 0; start < weeks.size(); ++start) {
        const DateTime at = tuesday.AddDays(7 * weeks[start]);
        Calendar::PinDevice(at.Ticks());
        Calendar::PinServer(at.Ticks());
        Relaunch();
        ASSERT_EQ(Rope().GetPlayerData()->lastProgressAnchorUtcTicks, Monday.AddDays(7 * weeks[start]).Ticks());
        // The eighth start is the second visit to week 0. Stages up to 2 count as completed
        // although none was played there, so the week does not begin as a new one.
        if (start == 7) {
            ASSERT_EQ(Rope().HighestCompletedStageId(), 2) << "the first week, no longer kept, is spent";
        }
    }
    for (int week = 0; week <= 7; ++week) {
        // The anchor in the reports' own form ties each report to its week. Windows end on a
        // Wednesday, so one week's report cannot be taken for another's.
        const std::string anchor = Monday.AddDays(7 * week).ToIsoRoundTrip();
        EXPECT_EQ(Reported({"knitting_race_season_started", anchor}), 1) << "week " << week;
        // The walk ends inside week 7, whose season is therefore begun but not ended.
        EXPECT_EQ(Reported({"knitting_race_season_ended", anchor}), week < 7 ? 1 : 0) << "week " << week;
    }
}

// What the player has seen belongs to no week: the rules and the popup seen in a week a year ahead stay seen when the
// clock is put right and the real week, left before they were, comes back.
TEST_F(WeeklyRacesTest, WhatThePlayerHasSeenStaysSeenWhenAWeekComesBack) {
    Launch();
    ASSERT_FALSE(Rope().HasSeenInfo() || Token().HasSeenInfo());
    // 364 days are exactly 52 weeks, so the clock lands on a Tuesday in an open window and a new
    // week really begins.
    const TimeSpan year = TimeSpan::FromDays(364);
    Calendar::Advance(year.Ticks());
    Relaunch();
    ASSERT_EQ(Rope().GetPlayerData()->lastProgressAnchorUtcTicks, Monday.AddDays(364).Ticks());
    Rope().SetHasSeenPopup(true);
    Rope().SetHasSeenInfo(true);
    Token().SetHasSeenPopup(true);
    Token().SetHasSeenInfo(true);
    // Back to the week that was left before anything was marked as seen. Restoring that record
    // whole would lose the four marks set above.
    Calendar::Advance(-year.Ticks());
    Relaunch();
    ASSERT_EQ(Rope().GetPlayerData()->lastProgressAnchorUtcTicks, Monday.Ticks());
    EXPECT_TRUE(Rope().HasSeenPopup() && Rope().HasSeenInfo());
    EXPECT_TRUE(Token().HasSeenPopup() && Token().HasSeenInfo());
}

// The developer's reset pays what the week still owes, a start reward left pending among it.
TEST_F(WeeklyRacesTest, TheDevelopersResetPaysAStartRewardLeftPending) {
    Launch();
    Rope().StartStage(0);
    // The reward is left unclaimed, so the reset has to pay its 25 coins and clear it.
    ASSERT_TRUE(Rope().HasPendingStartReward());
    const int coins = Inventory::Coin.Value();
    Rope().Debug_ResetKnittingRace();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 25);
    EXPECT_FALSE(Rope().HasPendingStartReward());
}

TEST_F(WeeklyRacesTest, SpoiledRecordsStartFromTheirDefaults) {
    // In turn: JSON cut short, a list where a record is expected, text where a number is expected,
    // and an anchor far below zero. None may stop either race from opening this week.
    for (const char* text :
         {"{", "[]", R"({"currentStageId":"x"})", R"({"lastProgressAnchorUtcTicks":-99999999999999999})"}) {
        PlayerData::KnittingRacePlayerDataJson.Set(text);
        PlayerData::VidEdudPlayerDataJson.Set(text);
        Relaunch();
        EXPECT_EQ(Rope().CurrentState(), CycleState::Active) << text;
        EXPECT_EQ(Token().CurrentState(), CycleState::Active) << text;
        // The negative anchor must not survive the repair.
        EXPECT_GE(Rope().GetPlayerData()->lastProgressAnchorUtcTicks, 0) << text;
    }
}

TEST_F(WeeklyRacesTest, TheShippedRacesAreOnFromLevelOneHundredWithThreeStagesAndAReplay) {
    // Replaces the test's variables with the settings shipped in the game's assets, from which the
    // two records are then read.
    OlvendSDK::RemoteConfig::GetInstance().variables =
        OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    rope = RemoteManager::ReadRecord<KnittingRaceRemoteConfig>();
    token = RemoteManager::ReadRecord<VidEdudRemoteConfig>();
    // Repairs a copy and compares the two as JSON, so a single value changed by Clamp would show.
    VidEdudRemoteConfig repaired = token;
    repaired.Clamp();
    EXPECT_EQ(engine::ToJson(repaired), engine::ToJson(token)) << "the shipped token race needs no repair";
    EXPECT_TRUE(rope.enabled && token.enabled);
    EXPECT_EQ(rope.unlockLevel, 100);
    EXPECT_EQ(token.unlockLevel, 100);
    // Open time and cooldown together must fit the allowed number of days, so a shipped window is
    // not one that has to be snapped. An occurrence left null fails the check.
    const auto withinLimit = [](const auto& occurrences, int days) {
        return std::ranges::all_of(*occurrences, [days](const auto& o) {
            return o && o->durationSeconds + o->cooldownSeconds <= days * 86400;
        });
    };
    EXPECT_TRUE(withinLimit(rope.occurrences, rope.maxAllowedRemainingDays));
    EXPECT_TRUE(withinLimit(token.occurrences, token.maxAllowedRemainingDays));
    std::vector<int> ropeIds, tokenIds;
    for (const auto& stage : *rope.stages) {
        ropeIds.push_back(stage->stageId);
        // Weights and bot types go by position, so their counts have to match.
        EXPECT_EQ(stage->botTypeWeights->size(), rope.botTypes->size());
        EXPECT_FALSE(stage->rewards->empty());
    }
    for (const auto& stage : *token.stages) {
        tokenIds.push_back(stage->stageId);
        EXPECT_EQ(stage->botTypeWeights->size(), token.botTypes->size());
        EXPECT_FALSE(stage->rewards->empty());
    }
    EXPECT_EQ(ropeIds, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(tokenIds, (std::vector<int>{0, 1, 2, 3}));

    // On the scenarios' default date, a Tuesday, both races are open, and a stage's bots are of the shipped kinds.
    Launch();
    EXPECT_EQ(Rope().CurrentState(), CycleState::Active);
    EXPECT_EQ(Token().CurrentState(), CycleState::Active);
    Token().StartStage(Token().GetNextStageToStartConfig()->stageId);
    // The player and four bots.
    EXPECT_EQ(Token().GetOrCreateCurrentRunViewState()->participants->size(), 5u);
}

TEST_F(WeeklyRacesTest, UnderTheStreakRuleLeavingALevelLosesTheWinsUntilThePlayerComesBack) {
    rope.isStreakRequired = true;
    rope.botTypes = std::vector<std::optional<KnittingRaceBotTypeConfig>>{KnittingRaceBotTypeConfig{0, 0, 100}};
    Launch();
    Rope().StartStage(0);
    Rope().GetOrCreateCurrentRunViewState();
    // Two of the three wins needed, so the stage is still open when the app is left.
    Win(2);
    // Leaving takes the wins away at once but holds them; returning gives them back to both the
    // saved count and the player's row.
    AppLeaving.Run();
    EXPECT_EQ(Rope().GetPlayerData()->currentStageWinCount, 0);
    AppReturning.Run();
    EXPECT_EQ(Rope().GetPlayerData()->currentStageWinCount, 2);
    EXPECT_EQ(Steps(Rope().CurrentRunViewState())[0], 2);
    // A failed level ends the streak for good: the wins are not held, so the next return has
    // nothing to give back.
    LevelFailed.Run(LevelEnd());
    EXPECT_EQ(Rope().GetPlayerData()->currentStageWinCount, 0);
    AppReturning.Run();
    EXPECT_EQ(Rope().GetPlayerData()->currentStageWinCount, 0) << "nothing is held without a leaving";
}

TEST_F(WeeklyRacesTest, TheFirstLevelOfASessionWithoutAStageAsksForThePopupOnce) {
    Launch();
    LevelStartNotices.Run();
    // Reading the reason also clears it. The second notice of the same session sets none, which is
    // why the last check finds None.
    EXPECT_EQ(VidEdudManager::ConsumeAutoPopupForNextLanding(),
              WeeklyRaceForcePopupReason::OneLevelPlayedButNoActiveRun);
    EXPECT_EQ(KnittingRaceManager::ConsumeAutoPopupForNextLanding(),
              WeeklyRaceForcePopupReason::OneLevelPlayedButNoActiveRun);
    LevelStartNotices.Run();
    EXPECT_EQ(VidEdudManager::ConsumeAutoPopupForNextLanding(), WeeklyRaceForcePopupReason::None);
}

TEST_F(WeeklyRacesTest, AStageStartedButNeverShownStopsOnlyTheRopeRaceAskingForItsPopup) {
    Launch();
    Rope().StartStage(0);
    Token().StartStage(0);
    // Both stages are started, yet neither has participants until a screen asks for them. The two
    // races judge this state differently.
    ASSERT_FALSE(Rope().HasActiveRun() || Token().HasActiveRun()) << "no screen has asked for the runs";
    LevelStartNotices.Run();
    EXPECT_EQ(KnittingRaceManager::ConsumeAutoPopupForNextLanding(), WeeklyRaceForcePopupReason::None)
        << "the rope race asks only with no stage running";
    EXPECT_EQ(VidEdudManager::ConsumeAutoPopupForNextLanding(),
              WeeklyRaceForcePopupReason::OneLevelPlayedButNoActiveRun)
        << "the token race asks while no run is active";
}

TEST_F(WeeklyRacesTest, TheRacesGrantTheirGoodsByTheirOwnRule) {
    const int noAds = Inventory::NoAds.Value();
    const int coins = Inventory::Coin.Value();
    // The arguments are the good's number, its amount, its seconds and the source. Good 6 is no
    // ads, granted here with an amount of 0.
    VidEdudUtilities::ApplyGoods(6, 0, 0, "vid_edud");
    // Good 3 is coins for the rope race, while the token race does not know that number, as the
    // mapping check below shows.
    KnittingRaceUtilities::ApplyGoods(3, 40, 0, "knitting_race");
    KnittingRaceUtilities::ApplyGoods(0, 0, 500, "knitting_race");
    EXPECT_EQ(Inventory::NoAds.Value(), noAds + 1) << "no ads comes once, whatever its amount";
    EXPECT_EQ(Inventory::Coin.Value(), coins + 40) << "every coin type is coins, and nothing comes of no amount";
    // Starts as something other than the fallback, so the check after the failed call proves that
    // it writes Coin1 and does not leave the variable alone.
    GoodType mapped = GoodType::Scissors;
    EXPECT_FALSE(VidEdudUtilities::TryMapGoodType(3, mapped));
    EXPECT_EQ(mapped, GoodType::Coin1);
    EXPECT_TRUE(KnittingRaceUtilities::TryMapGoodType(14, mapped));
    EXPECT_EQ(mapped, GoodType::FreeShuffle);
    EXPECT_FALSE(VidEdudUtilities::TryMapGoodType(15, mapped));
    // The limit counts the letters kept and not the two dots, so a limit of 5 gives 7 characters.
    // A limit of 0 gives no dots either.
    EXPECT_EQ(VidEdudUtilities::TruncateString("Alexandra", 5), "Alexa..");
    EXPECT_EQ(VidEdudUtilities::TruncateString("Ada", 5), "Ada");
    EXPECT_EQ(VidEdudUtilities::TruncateString("Ada", 0), "");
}

}  // namespace
}  // namespace vintral
