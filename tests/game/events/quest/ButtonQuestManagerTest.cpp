/*
 * Plays a button quest through weeks of game time: the tests pin the clock, raise the global
 * signals for a won or lost level and for leaving and returning, then read the card, its tokens,
 * the multiplier, the queued rewards, the saved JSON and the journal. The fixture writes the
 * remote record first and makes the manager second, on saved data that outlives it, so a restart
 * stands for a new launch. After the clock moves, a refresh, a recalculation or a restart must
 * follow before the window changes. Later tests draw the home widget and the card list from the
 * same manager.
 */
#include <ranges>

#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/events/quest/ButtonQuestFailPopups.h"
#include "game/events/quest/ButtonQuestLandingSteps.h"
#include "game/events/quest/ButtonQuestMainMenuUIController.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/events/quest/ButtonQuestRewardUI.h"
#include "game/events/quest/ButtonQuestView.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/kit/Layers.h"
#include "game/landing/MainMenuLandingContext.h"
#include "services/publisher/Journal.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using Card = ButtonQuestRemoteConfig::Card;

// 2026-03-09 is a Monday: the default occurrence is Active until Wednesday and cools down until Thursday.
const DateTime Monday = DateTime::Utc(2026, 3, 9);

// Device and server are pinned to the same tick, so no test here sees the two clocks disagree.
void SetNow(DateTime now) {
    Calendar::PinDevice(now.Ticks());
    Calendar::PinServer(now.Ticks());
}

// Good type 0 is paid in coins, so a card made with the defaults adds 10 to Inventory::Coin. The
// extras are optionals, as in the record itself, where an entry may be null.
Card MakeCard(int target, int goodType = 0, int amount = 10, std::vector<std::optional<ShopGood>> extra = {}) {
    Card card;
    card.targetTokenCount = target;
    card.rewardGoodType = goodType;
    card.rewardAmount = amount;
    card.extraRewards = std::move(extra);
    return card;
}

// Holds one RemoteManager for the whole test and collects the journal's typed records. Managers
// come and go through Quest and Restarted, while the events and the saved data go on across them.
class ButtonQuestManagerTest : public AppTest {
protected:
    // The saved level 199 is enough for an unlock level of 200, as the test on the shipped record
    // shows. One hour into Monday leaves 47 hours of the Active part.
    ButtonQuestManagerTest() : remote(Node::Create("remote").Add<RemoteManager>()) {
        PlayerData::Level.Set(199);
        SetNow(Monday.AddSeconds(3600));
        // Records without a type are left out here, because Sent and Last read the type of each
        // one they meet.
        OlvendSDK::Journal::OnAppended.Subscribe(engine::AppOwner(), [this](auto, const engine::Json& record) {
            if (record.Find("type")) events.push_back(record);
        });
    }

    /// A quest of these cards, started anew on the data as it is saved.
    ButtonQuestManager& Quest(std::initializer_list<int> targets) {
        std::vector<Card> cards;
        for (int target : targets) cards.push_back(MakeCard(target));
        return Quest(std::move(cards));
    }

    // Only the enabled flag, the occurrences and the cards are replaced. Another field that a test
    // sets beforehand, such as maxAllowedRemainingDays, keeps its value.
    ButtonQuestManager& Quest(std::vector<Card> cards) {
        auto& record = remote.Record<ButtonQuestRemoteConfig>();
        record.enabled = true;
        record.occurrences = {WeeklyOccurrence{}};
        record.cards.clear();
        for (Card& card : cards) record.cards.push_back(std::move(card));
        // The record is filled in code and not read from text, so its limits are applied by hand,
        // before a manager sees it.
        record.Clamp();
        return Restarted();
    }

    // Stands for a new launch in the same installation: the saved data stays, but the two pending
    // animations are static and would outlive the manager, so they are emptied as a new process
    // would find them. A reference returned earlier is dead after this call.
    ButtonQuestManager& Restarted() {
        // The old manager goes at once and not at the end of the frame, so that two of them never
        // answer the same win.
        if (const Ref<ButtonQuestManager> old = ButtonQuestManager::Instance()) old->node.DestroyNow();
        *ButtonQuestManager::PendingAnimationForUI = std::nullopt;
        *ButtonQuestManager::PendingFailAnimationForUI = std::nullopt;
        ButtonQuestManager& manager = Node::Create("quest").Add<ButtonQuestManager>();
        Step();
        return manager;
    }

    // Win and Lose go through the global signals, so they reach whichever manager is alive and
    // need no reference to it. Neither moves the saved level here; tests that need another level
    // set it themselves.
    static void Win() { LevelCompleted.Run(LevelEnd{}); }
    static void Lose() { LevelFailed.Run(LevelEnd{}); }

    // The card id counts from zero and the tokens are those within that card, not the sum since
    // the start: 6 tokens on cards of 5 and 10 read as {1, 1}.
    static std::pair<int, int> Progress(const ButtonQuestManager& quest) {
        return {quest.CurrentCardId(), quest.CurrentTokenCount()};
    }

    // Counts from the start of the test, restarts included, which is how a test proves that a
    // second launch sent nothing new.
    int Sent(std::string_view type) const {
        return int(std::ranges::count_if(events, [&](const engine::Json& e) { return e["type"].AsText() == type; }));
    }

    // Needs at least one event of the type in the list. The reference points into the vector, so
    // read it before another event can be appended.
    const engine::Json& Last(std::string_view type) const {
        return *std::ranges::find_if(events | std::views::reverse,
                                     [&](const engine::Json& e) { return e["type"].AsText() == type; });
    }

    RemoteManager& remote;
    std::vector<engine::Json> events;
};

// The ladder is the default 1, 5, 10, 25, 100. A win counts at the multiplier it finds and climbs
// afterwards.
TEST_F(ButtonQuestManagerTest, WinsFillTheChainAndClimbTheLadderWhileALossDropsIt) {
    ButtonQuestManager& quest = Quest({5, 10, 30});
    ASSERT_TRUE(quest.ShouldShowSystem());
    ASSERT_EQ(Sent("button_quest_season_started"), 1);

    // Each row: the win's multiplier, then the card and its tokens after it.
    const struct {
        int multiplier;
        std::pair<int, int> after;
        // Cards filled by this win alone.
        int filled;
    } wins[] = {{1, {0, 1}, 0}, {5, {1, 1}, 1}, {10, {2, 1}, 1}, {25, {2, 26}, 0}};
    // Worked through on cards of 5, 10 and 30: 1 token stays on the first; 1 + 5 = 6 fills it and
    // carries 1 over; 1 + 10 = 11 fills the second and carries 1; 1 + 25 = 26 stays short of 30.
    for (const auto& win : wins) {
        EXPECT_EQ(quest.CurrentMultiplier(), win.multiplier);
        Win();
        EXPECT_EQ(Progress(quest), win.after) << "at x" << win.multiplier;
        // Nothing takes the animation between the wins, yet the last row reads 0 after two rows of
        // 1: each win's record replaces the one before, and the counts are not summed.
        EXPECT_EQ((*ButtonQuestManager::PendingAnimationForUI)->completedCardCount, win.filled);
    }
    EXPECT_EQ(quest.CurrentMultiplier(), 100);
    EXPECT_EQ(Sent("button_quest_step_completed"), 2);
    // The season is dated by the start of its window, Monday at midnight, not by the hour at which
    // the player met it.
    EXPECT_EQ(Last("button_quest_step_completed")["parameters"]["season_start_date"].AsText(),
              "2026-03-09T00:00:00.0000000Z");

    Lose();
    EXPECT_EQ(Progress(quest), (std::pair{2, 26})) << "a loss keeps the tokens";
    EXPECT_EQ(quest.CurrentMultiplier(), 1);
    // The fail animation keeps the multiplier from before the drop, since the quest itself already
    // reads 1.
    EXPECT_EQ((*ButtonQuestManager::PendingFailAnimationForUI)->previousMultiplier, 100);
    Lose();
    EXPECT_EQ((*ButtonQuestManager::PendingFailAnimationForUI)->previousMultiplier, 1) << "a loss at x1 is told too";

    // The saved progress outlives the run.
    ButtonQuestManager& again = Restarted();
    EXPECT_EQ(Progress(again), (std::pair{2, 26}));
    EXPECT_EQ(Sent("button_quest_season_started"), 1) << "the same window goes on";
}

// The saved state and the targets are chosen so that the result is the same with or without
// doubled tokens: 5 + 100 = 105 or 5 + 200 = 205, of which the cards take 10 and 20 and the rest
// is dropped.
TEST_F(ButtonQuestManagerTest, OneWinMayFillSeveralCardsAndFinishTheQuest) {
    // Saved before Quest makes the manager, which reads it at its start. The anchor has to be this
    // week's Monday, or the progress would belong to another window.
    PlayerData::ButtonQuestPlayerDataJson.Set(
        R"({"lastProgressAnchorUtcTicks": )" + std::to_string(Monday.Ticks()) +
        R"(, "currentCardId": 0, "currentTokenCount": 5, "currentMultiplier": 100})");
    Node::Create("double").Add<DoubleRewardManager>();
    ButtonQuestManager& quest =
        Quest({MakeCard(10, 0, 40), MakeCard(20, 7, 2, {ShopGood{GoodType::Shuffle, 1, 0}, ShopGood{}})});
    // The snapshot is taken before the win because the win counts by it. Whether doubling is
    // active is then asked and not assumed, and the expected gain follows the answer.
    DoubleRewardManager::Instance()->CaptureSnapshotForCurrentAttempt();
    const bool doubled = DoubleRewardManager::IsSnapshotActiveForCurrentAttempt();
    Win();
    // A copy, so it can still be read after the slot is emptied.
    const auto animation = **ButtonQuestManager::PendingAnimationForUI;
    EXPECT_TRUE(quest.AreAllCardsCompleted());
    EXPECT_EQ(Progress(quest), (std::pair{1, 20})) << "the tokens beyond the last card are dropped";
    EXPECT_EQ(animation.completedCardCount, 2);
    // With two cards filled at once, the animation carries the reward of the first, 40 of type 0,
    // and not the second card's 2 of type 7.
    EXPECT_EQ(animation.rewardGoodType, 0);
    EXPECT_EQ(animation.rewardAmount, 40);
    EXPECT_EQ(animation.gainedTokens, doubled ? 200 : 100);
    // The gain before doubling is kept apart, so it reads 100 in either case.
    EXPECT_EQ(animation.preDoubleGainedTokens, 100);
    EXPECT_EQ(animation.pendingRewardCount, 4) << "a main reward each, then the second card's two extras";
    EXPECT_EQ(Sent("button_quest_completed"), 1);
    EXPECT_EQ(Last("button_quest_completed")["parameters"]["total_reward_coin"].AsInt(), 40);
    EXPECT_EQ(Last("button_quest_completed")["parameters"]["total_reward_booster"].AsInt(), 2);

    // Finished: shown until its animation is taken, and neither a win nor a loss changes anything.
    EXPECT_TRUE(quest.ShouldShowSystem());
    Lose();
    EXPECT_FALSE(ButtonQuestManager::PendingFailAnimationForUI->has_value());
    *ButtonQuestManager::PendingAnimationForUI = std::nullopt;
    // A finished quest with no animation waiting has nothing left to show.
    EXPECT_FALSE(quest.ShouldShowSystem());

    // Nothing showed the rewards: the next launch pays them, once.
    const int coins = Inventory::Coin.Value();
    Restarted();
    // Only the first card pays in coins, so the balance rises by 40; the second card's goods do
    // not touch it.
    EXPECT_EQ(Inventory::Coin.Value(), coins + 40);
    Restarted();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 40);
}

// Leaving the app may be the end of the run, so the multiplier is saved as 1 straight away, while
// the manager holds the old one in case the player returns.
TEST_F(ButtonQuestManagerTest, LeavingMidLevelHoldsTheMultiplierUntilTheReturn) {
    ButtonQuestManager& quest = Quest({1000});
    Win();
    Win();
    Win();
    // Three wins have counted at 1, 5 and 10, so the fourth would count at 25.
    ASSERT_EQ(quest.CurrentMultiplier(), 25);
    AppLeaving.Run();
    EXPECT_EQ(quest.CurrentMultiplier(), 1);
    EXPECT_NE(PlayerData::ButtonQuestPlayerDataJson.Get().find(R"("currentMultiplier":1)"), std::string::npos)
        << "saved at once, for a player who never comes back";
    AppReturning.Run();
    EXPECT_EQ(quest.CurrentMultiplier(), 25);
    // Leaving is not told as a loss: there is no fail animation to play on the return.
    EXPECT_FALSE(ButtonQuestManager::PendingFailAnimationForUI->has_value());

    // A win after leaving, before any return, counts at the held multiplier.
    AppLeaving.Run();
    Win();
    // The last win counts at the held 25 although the quest read 1 at that moment, and the climb
    // goes on from 25 to 100.
    EXPECT_EQ(Progress(quest), (std::pair{0, 1 + 5 + 10 + 25}));
    EXPECT_EQ(quest.CurrentMultiplier(), 100);
}

// The rewards of a window that ends can be paid in two places, by the launch or by the reset. Each
// is taken in turn, and each time the 10 coins must arrive exactly once.
TEST_F(ButtonQuestManagerTest, ANewWindowPaysTheOldQueueThenStartsAfresh) {
    ButtonQuestManager& quest = Quest({1, 1000});
    Win();
    // The first win's single token fills the card of target 1 and queues its reward. No screen
    // takes the queue, so it is still unpaid when the week changes.
    ASSERT_EQ(quest.GetPendingRewardsForRange(0, 5).size(), 1u);
    const int coins = Inventory::Coin.Value();

    // A week later to the weekday, one minute into the next window.
    SetNow(Monday.AddDays(7).AddSeconds(60));
    ButtonQuestManager& next = Restarted();
    // The launch itself pays what no screen showed; the reset finds the queue empty.
    EXPECT_EQ(Inventory::Coin.Value(), coins + 10);
    EXPECT_EQ(Progress(next), (std::pair{0, 0}));
    EXPECT_EQ(next.CurrentMultiplier(), 1);
    EXPECT_EQ(Sent("button_quest_season_ended"), 1);
    // The step counts from one: the old window ended on card id 1, which is step 2, while the new
    // one starts on step 1.
    EXPECT_EQ(Last("button_quest_season_ended")["parameters"]["current_step"].AsDouble(), 2.0);
    EXPECT_EQ(Last("button_quest_season_started")["parameters"]["current_step"].AsInt(), 1);

    // A queue that a screen still holds is paid by the reset itself, before it goes.
    Win();
    Win();
    Win();
    ASSERT_EQ(next.GetPendingRewardsForRange(0, 5).size(), 1u);
    const int before = Inventory::Coin.Value();
    SetNow(Monday.AddDays(14).AddSeconds(60));
    // No launch this time: the same manager crosses into the third week, so the launch's payment
    // cannot help.
    next.RefreshStateNow();
    EXPECT_EQ(Inventory::Coin.Value(), before + 10);
    EXPECT_TRUE(next.GetPendingRewardsForRange(0, 5).empty());
    // The animation belonged to the window that ended and would replay cards that are empty again.
    EXPECT_FALSE(ButtonQuestManager::PendingAnimationForUI->has_value());
    EXPECT_NE(PlayerData::ButtonQuestPlayerDataJson.Get().find(R"("pendingRewards":null)"), std::string::npos);
    // The queue written as none reads as empty in the same run.
    Win();
    Win();
    EXPECT_EQ(next.GetPendingRewardsForRange(0, 5).size(), 1u);
}

// A window left for one kept aside, not only for one begun, pays its queue before it goes aside: kept with its queue,
// it would pay nothing when it came back until a launch, and nothing ever once dropped.
TEST_F(ButtonQuestManagerTest, AWindowLeftForOneThatComesBackPaysItsQueueBeforeItGoesAside) {
    // Going back and forth once first makes records of both weeks, so that the later switch runs
    // from one kept window to another and begins neither.
    ButtonQuestManager& quest = Quest({1, 1000});
    // Three weeks back for a while, and the real week again: each is kept.
    SetNow(Monday.AddDays(-21).AddSeconds(60));
    quest.RefreshStateNow();
    SetNow(Monday.AddSeconds(120));
    quest.RefreshStateNow();
    // The win counts one token, fills the first card and raises the multiplier to 5. This is the
    // state that must come back at the end.
    Win();
    ASSERT_EQ(quest.GetPendingRewardsForRange(0, 5).size(), 1u);
    const int coins = Inventory::Coin.Value();

    // Later than the first visit to that week, and still inside its window.
    SetNow(Monday.AddDays(-21).AddSeconds(180));
    quest.RefreshStateNow();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 10) << "the queue of the window left is paid as it goes aside";
    EXPECT_FALSE(ButtonQuestManager::PendingAnimationForUI->has_value()) << "nor replayed in the window come back";

    // Put right at a launch: the real week as it stood, its queue taken, and nothing paid again.
    SetNow(Monday.AddSeconds(240));
    ButtonQuestManager& back = Restarted();
    // The card stays filled and the ladder stays at 5. Only the queue was taken out before the
    // record went aside.
    EXPECT_EQ(Progress(back), (std::pair{1, 0}));
    EXPECT_EQ(back.CurrentMultiplier(), 5);
    EXPECT_EQ(Inventory::Coin.Value(), coins + 10);
}

// A window seen before whose record is no longer kept, after five weeks played on, comes back finished: no card of it
// is filled and paid again.
TEST_F(ButtonQuestManagerTest, AWindowSeenBeforeWhoseRecordWentComesBackFinished) {
    ButtonQuestManager& quest = Quest({1, 1000});
    Win();
    // The reward is paid before the coins are read, so a later rise could only come from a second
    // payment.
    quest.ClaimPendingRewardsNow();
    const int coins = Inventory::Coin.Value();
    // Each pass begins a window not met before, and five of them are enough to push out the first
    // week's record.
    for (int week = 1; week <= 5; ++week) {
        SetNow(Monday.AddDays(7 * week).AddSeconds(60));
        quest.RefreshStateNow();
        ASSERT_EQ(Progress(quest), (std::pair{0, 0})) << "week " << week << " is new";
    }
    SetNow(Monday.AddSeconds(120));
    quest.RefreshStateNow();
    EXPECT_TRUE(quest.AreAllCardsCompleted());
    EXPECT_FALSE(quest.ShouldShowSystem());
    // On a window begun afresh this win would fill the first card and queue another 10 coins.
    Win();
    quest.ClaimPendingRewardsNow();
    EXPECT_EQ(Inventory::Coin.Value(), coins) << "its first card paid again";
    // One for the first week and one for each of the five after it; the return to the first adds
    // none.
    EXPECT_EQ(Sent("button_quest_season_started"), 6) << "its season was told begun when it was first met";
}

// A window whose Active part ends further off than the allowed days is snapped to at every recalculation, but it is
// the window seen already: its cards and its ladder stay, and no card of it is filled and paid twice.
TEST_F(ButtonQuestManagerTest, AWindowLongerThanTheAllowedDaysKeepsItsCardsFromLaunchToLaunch) {
    // Set before Quest, which leaves this field alone. With 47 hours left and one day allowed, the
    // window is over the limit from the start.
    remote.Record<ButtonQuestRemoteConfig>().maxAllowedRemainingDays = 1;
    ButtonQuestManager& quest = Quest({1, 1000});
    // Proves that the case under test really happens, since the checks below would also hold for a
    // window that was never snapped.
    ASSERT_TRUE(WasLogged("[ButtonQuestManager] SkewWindow: remaining>1d; snapped to current anchor."));
    Win();
    quest.ClaimPendingRewardsNow();
    const int coins = Inventory::Coin.Value();

    // 46 hours are left, still more than a day, so the new launch snaps the window again.
    SetNow(Monday.AddSeconds(2 * 3600));
    ButtonQuestManager& again = Restarted();
    EXPECT_EQ(again.CurrentState(), CycleState::Active);
    EXPECT_EQ(Progress(again), (std::pair{1, 0}));
    EXPECT_EQ(again.CurrentMultiplier(), 5);
    // At the kept multiplier this adds 5 tokens to the card of 1000, so there is nothing to claim.
    // Had the cards been reset, it would fill the first one and pay.
    Win();
    again.ClaimPendingRewardsNow();
    EXPECT_EQ(Inventory::Coin.Value(), coins) << "its first card paid again";
    EXPECT_EQ(Sent("button_quest_season_started"), 1);
}

// The first-time tutorial and the card list's first close are the player's, not a window's: a window that comes back
// as it stood before them does not show them again.
TEST_F(ButtonQuestManagerTest, AWindowThatComesBackKeepsThePlayersFirstTimeMarks) {
    ButtonQuestManager& quest = Quest({5});
    ASSERT_FALSE(quest.HasSeenTutorial());
    // The marks are set in the following week, after the first week's record went aside without
    // them.
    SetNow(Monday.AddDays(7).AddSeconds(60));
    quest.RefreshStateNow();
    quest.MarkTutorialSeenAndWindowSeen();
    quest.SetHasSeenPopup(true);

    // Back in the first week, whose own record still says that nothing was seen.
    SetNow(Monday.AddSeconds(120));
    ButtonQuestManager& back = Restarted();
    EXPECT_TRUE(back.HasSeenTutorial());
    EXPECT_TRUE(back.HasSeenPopup());
}

TEST_F(ButtonQuestManagerTest, ACountdownThatRanOutEndsTheWindowSoNoWinCountsAfterIt) {
    ButtonQuestManager& quest = Quest({1000});
    TimeSpan remaining;
    ASSERT_TRUE(quest.TryGetRemainingOrRecalculate(remaining));
    // From Monday 01:00 to Wednesday 00:00 is 47 hours. The few seconds of tolerance leave room
    // for the frames in between.
    EXPECT_NEAR(remaining.TotalSeconds(), 47 * 3600, 5);

    // One second past the end of the Active part, well before the cooldown is over.
    SetNow(Monday.AddDays(2).AddSeconds(1));
    EXPECT_EQ(quest.CurrentState(), CycleState::Active) << "nothing recalculates by itself";
    EXPECT_FALSE(quest.TryGetActiveRemaining(remaining));
    // Both calls report that no time is left, and after this one the state has moved on to
    // Cooldown, which is what stops the win below from counting.
    EXPECT_FALSE(quest.TryGetRemainingOrRecalculate(remaining));
    EXPECT_EQ(quest.CurrentState(), CycleState::Cooldown);
    EXPECT_FALSE(quest.ShouldShowSystem());
    Win();
    EXPECT_EQ(Progress(quest), (std::pair{0, 0}));
}

TEST_F(ButtonQuestManagerTest, AnalyticsReadInactiveOnlyWhileTheQuestIsOff) {
    // No manager exists yet, and the analytics must still get an answer. The pair holds the step,
    // counted from one, and the multiplier.
    EXPECT_EQ(AnalyticsManager::GetButtonQuestEventParameters(), (std::array<std::string, 2>{"inactive", "inactive"}));
    PlayerData::Level.Set(10);
    Quest({5, 10, 30});
    EXPECT_EQ(AnalyticsManager::GetButtonQuestEventParameters(), (std::array<std::string, 2>{"1", "1"}))
        << "locked by level, yet on";
    PlayerData::Level.Set(199);
    ButtonQuestManager& quest = Restarted();
    Win();
    Win();
    Win();
    // Three wins on cards of 5, 10 and 30 lead to card id 2, which is step 3, with 25 as the next
    // multiplier.
    EXPECT_EQ(AnalyticsManager::GetButtonQuestEventParameters(), (std::array<std::string, 2>{"3", "25"}));
    // The index counts from zero in 1, 5, 10, 25, 100.
    EXPECT_EQ(quest.GetMultiplierIndex(25), 3);

    // Restarted and not Quest, because Quest would switch the record on again.
    remote.Record<ButtonQuestRemoteConfig>().enabled = false;
    ButtonQuestManager& off = Restarted();
    EXPECT_FALSE(off.IsInitialized);
    EXPECT_FALSE(off.ShouldShowSystem());
    EXPECT_EQ(AnalyticsManager::GetButtonQuestEventParameters(), (std::array<std::string, 2>{"inactive", "inactive"}));
}

TEST_F(ButtonQuestManagerTest, TheRemoteRecordIsReadStrictlyAndRepaired) {
    // Puts the text where the published variable would be and parses it anew, so each call sees
    // its own record and not the one the fixture holds.
    const auto read = [](std::string_view text) {
        OlvendSDK::RemoteConfig::GetInstance().variables["button_quest_remote_config"] = std::string(text);
        return RemoteManager::ReadRecord<ButtonQuestRemoteConfig>();
    };
    // A ladder is taken over only with exactly five steps. Three, six or none at all give the
    // default as a whole; a wrong one is not cut or filled up.
    const std::pair<std::string_view, std::vector<int>> ladders[] = {
        {R"({"multipliers": [2, 4, 8, 16, 32]})", {2, 4, 8, 16, 32}},
        {R"({"multipliers": [1, 2, 3]})", {1, 5, 10, 25, 100}},
        {R"({"multipliers": [1, 2, 3, 4, 5, 6]})", {1, 5, 10, 25, 100}},
        {R"({"multipliers": null})", {1, 5, 10, 25, 100}},
    };
    for (const auto& [text, ladder] : ladders) EXPECT_EQ(read(text).multipliers, ladder) << text;

    const ButtonQuestRemoteConfig repaired = read(
        R"({"enabled": true, "unlockLevel": -3, "maxAllowedRemainingDays": 90, "occurrences": [null, {"hourUtc": 40}],
            "cards": [null, {"id": 7, "targetTokenCount": 0, "rewardGoodType": -2, "chestId": -1}]})");
    EXPECT_EQ(repaired.unlockLevel, 1);
    EXPECT_EQ(repaired.maxAllowedRemainingDays, 30);
    // A null occurrence is dropped, so the one with its hour lowered from 40 to 23 becomes the
    // first.
    ASSERT_EQ(repaired.occurrences.size(), 1u);
    EXPECT_EQ(repaired.occurrences[0]->hourUtc, 23);
    ASSERT_EQ(repaired.cards.size(), 2u);
    EXPECT_EQ(repaired.cards[0]->targetTokenCount, 1) << "a null card holds its place";
    // The id is the card's place in the list, whatever the record says: the given 7 becomes 1.
    // Dropping the null card before it would shift every later id.
    EXPECT_EQ(repaired.cards[1]->id, 1);
    EXPECT_EQ(repaired.cards[1]->targetTokenCount, 1);
    EXPECT_EQ(repaired.cards[1]->rewardGoodType, 0);

    // Numbers out of range are repaired, but a value of the wrong type spoils the whole record,
    // even where the rest of it reads well.
    EXPECT_FALSE(read(R"({"enabled": true, "unlockLevel": [200]})").enabled) << "one wrong type switches it off";
}

TEST_F(ButtonQuestManagerTest, TheShippedQuestIsOnFromLevelTwoHundredWithAFullLadder) {
    OlvendSDK::RemoteConfig::GetInstance().variables =
        OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    const ButtonQuestRemoteConfig shipped = RemoteManager::ReadRecord<ButtonQuestRemoteConfig>();
    EXPECT_TRUE(shipped.enabled);
    EXPECT_EQ(shipped.unlockLevel, 200);
    EXPECT_EQ(shipped.multipliers, (std::vector<int>{1, 5, 10, 25, 100}));
    ASSERT_FALSE(shipped.occurrences.empty());
    // With two cards or more, the comparison below has at least one pair to look at.
    ASSERT_GE(shipped.cards.size(), 2u);
    for (size_t i = 1; i < shipped.cards.size(); ++i) {
        EXPECT_GT(shipped.cards[i]->targetTokenCount, shipped.cards[i - 1]->targetTokenCount);
    }
    // The default date of the scenarios, a Tuesday, lies in a window.
    SetNow(DateTime::Utc(2026, 3, 10, 12));
    Step();
    // Made by hand, since Quest would put the test's own cards and occurrences in place of the
    // shipped ones.
    ButtonQuestManager& quest = Node::Create("quest").Add<ButtonQuestManager>();
    Step();
    EXPECT_TRUE(quest.ShouldShowSystem());
}

TEST_F(ButtonQuestManagerTest, AGiveUpWarnsOfTheMultiplierOnlyWhileItStandsAboveTheFirstStep) {
    ButtonQuestManager& quest = Quest({3, 100});
    EXPECT_FALSE(ShouldShowButtonQuestFailPopup()) << "x1 has nothing to lose";
    // One token of three leaves the card open, so the quest goes on with something to lose.
    Win();
    EXPECT_EQ(quest.CurrentMultiplier(), 5);
    EXPECT_TRUE(ShouldShowButtonQuestFailPopup());
    Lose();
    EXPECT_FALSE(ShouldShowButtonQuestFailPopup());

    // Starts a new manager on the same saved data, so the reference above must not be used from
    // here on.
    Quest({1});
    Win();
    EXPECT_FALSE(ShouldShowButtonQuestFailPopup()) << "a finished quest loses nothing";
}

// Follows the landing step through its three ways out: nothing to replay, a replay under way, and
// a replay cut short.
TEST_F(ButtonQuestManagerTest, TheLandingReplaysAWinOnceAndEndsAtOnceWithNothingToReplay) {
    InstallSound(Scenes::Root());
    Quest({3, 100});
    ButtonQuestMainMenuUIController& widget = *ButtonQuestMainMenuUIController::Build(Node::Create("menu"));
    Step();
    ASSERT_TRUE(widget.IsUIActive());
    MainMenuLandingContext context{.ButtonQuest = widget};
    ButtonQuestPendingAnimStep step;
    using Reason = ButtonQuestMainMenuUIController::LandingStepReason;

    // Nothing of the quest's to replay: the step does not wait for a finish that would never come.
    const RoutineHandle idle = RoutineRunner::Start(&widget, step.Execute(context));
    Step();
    EXPECT_FALSE(idle.IsRunning());
    EXPECT_EQ(widget.CurrentLandingReason(), Reason::None);

    Win();
    // The waiting animation left by the win makes the step eligible.
    ASSERT_TRUE(step.IsEligible(context));
    int finished = 0;
    widget.OnPendingLandingSequenceFinished.Subscribe(engine::AppOwner(), [&finished] { ++finished; });
    const RoutineHandle replay = RoutineRunner::Start(&widget, step.Execute(context));
    Step();
    EXPECT_TRUE(replay.IsRunning());
    EXPECT_EQ(widget.CurrentLandingReason(), Reason::PendingAnim);
    EXPECT_FALSE(*ButtonQuestManager::PendingAnimationForUI) << "the record plays once";
    // Read after the first frame, when the widget still hangs in its home place; the lift comes
    // later, within the 0.4 seconds waited below.
    Node* const parent = widget.node.Parent();
    Wait(0.4);
    const Ref<Node> dimming = widget.node.Find("levelSuccessOverlay");
    ASSERT_TRUE(dimming && dimming->IsActive()) << "the replay dims the screen behind the widget";
    EXPECT_NE(widget.node.Parent(), parent) << "and lifts the widget over it";

    // Cut short by the runner's time-out.
    step.Cancel(context);
    replay.Stop();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dimming->IsActive()) << "no dimming is left to hold the home screen's taps";
    EXPECT_EQ(widget.node.Parent(), parent);
    EXPECT_EQ(widget.CurrentLandingReason(), Reason::None);
    EXPECT_FALSE(step.IsEligible(context));
    // The animation was taken when the replay began, so being cut short does not bring it back.
    EXPECT_FALSE(widget.TryStartPendingAnimationFromLanding(0));
}

// The token overlaps the panel's end, as the reward does the other end, rather than meeting the round end of its paper,
// which reads as the bar's track; between it and the bar there is room.
TEST_F(ButtonQuestManagerTest, TheWidgetsTokenCoversThePanelsEndClearOfTheBar) {
    InstallSound(Scenes::Root());
    Quest({3, 100});
    ButtonQuestMainMenuUIController& widget = *ButtonQuestMainMenuUIController::Build(kit::LayerRoot(kit::Layer::Menu));
    Step();
    // World bounds let parts with different parents be compared on one axis.
    const auto bounds = [&](std::string_view path) {
        const Ref<Node> part = widget.node.Find(path);
        return part ? ui::RectOf(*part).WorldBounds() : Rect{};
    };
    const Rect panel = bounds("selfButton");
    const Rect token = bounds("selfButton/icon");
    const Rect bar = bounds("selfButton/progress");
    // The panel's frame, and the round end of the paper inside it.
    constexpr float Frame = 28;
    // The paper's round end has half the paper's height as its radius. For a panel 156 high the
    // paper is 100 high, so its straight part begins 28 + 50 = 78 from the panel's left edge.
    const float paperEnd = panel.min.x + Frame + (panel.Height() - 2 * Frame) / 2;
    EXPECT_GE(token.max.x, paperEnd);
    // At least 40 units stay free between the token and the bar.
    EXPECT_LE(token.max.x + 40, bar.min.x);
    EXPECT_LT(token.min.x, panel.min.x);
}

// The card list draws its rows once for a window: opened again in it, it keeps them, and opened in the next, it draws
// that window's.
TEST_F(ButtonQuestManagerTest, TheCardListKeepsItsRowsThroughAWindowAndDrawsTheNextOnesAfresh) {
    InstallSound(Scenes::Root());
    ButtonQuestManager& quest = Quest({1, 1000});
    Win();
    ButtonQuestView& list = *ButtonQuestView::Build(kit::LayerRoot(kit::Layer::Popups));
    // Rows may be inactive, so these are searched too. A doomed row still hangs in the tree until
    // it is destroyed and would otherwise be found in place of the new one with the same name.
    const auto row = [&](std::string_view name) {
        for (const Ref<ui::RectTransform>& part : list.node.GetAllInChildren<ui::RectTransform>(Inactive::Include)) {
            if (part->node.name == name && !part->node.IsDoomed()) return Ref<Node>(part->node);
        }
        return Ref<Node>();
    };
    const auto ticked = [&](std::string_view name) {
        const Ref<Node> card = row(name);
        const Ref<Node> tick = card ? card->Find("corner/tickImage") : Ref<Node>();
        // Asks for the tick's own flag, so that a hidden parent does not make a ticked card look
        // unticked.
        return tick && tick->ActiveSelf();
    };

    list.Open(false);
    Step();
    // Row names count from one, so card1 is the card with id 0, the one just filled. The Ref does
    // not keep its node alive, which the check after the new window relies on.
    const Ref<Node> first = row("card1");
    ASSERT_TRUE(first);
    EXPECT_TRUE(ticked("card1"));
    for (int again = 0; again < 2; ++again) {
        list.Close();
        list.Open(true);
        Step();
        // The same node, not merely one with the same name: the rows were kept and not drawn
        // again.
        EXPECT_EQ(row("card1").Get(), first.Get()) << "opened again, " << again + 1;
    }

    list.Close();
    SetNow(Monday.AddDays(7).AddSeconds(60));
    quest.RefreshStateNow();
    ASSERT_EQ(Progress(quest), (std::pair{0, 0}));
    list.Open(true);
    Step();
    // The old row is destroyed, so its Ref reads as empty, and the row now bearing the name shows
    // an unfilled card.
    EXPECT_FALSE(first);
    EXPECT_FALSE(ticked("card1"));
}

TEST_F(ButtonQuestManagerTest, ARewardLandsJustInsideItsTargetOnTheWayFromWhereItStarted) {
    Node& space = Node::Create("space");
    space.Add<ui::RectTransform>().SetSize({1000, 1000});
    Node& target = space.AddChild("target");
    target.Add<ui::RectTransform>().SetSize({200, 100});
    const ui::RectTransform* rect = target.Get<ui::RectTransform>().Get();
    // The target reaches 100 to each side and 50 up and down from its middle. An inset of 8 puts
    // the landing at 100 - 8 = 92 across or 50 - 8 = 42 down, on the side the reward comes from.
    const std::pair<Vec2, Vec2> cases[] = {
        {{500, 0}, {92, 0}}, {{0, -500}, {0, -42}}, {{0, 0}, {92, 0}},  // from its very middle it leaves to the right
    };
    for (const auto& [from, landing] : cases) {
        const Vec2 at = ButtonQuestRewardUI::GetImpactPositionOnTarget(rect, space, from, 8);
        EXPECT_NEAR(at.x, landing.x, 0.01f);
        EXPECT_NEAR(at.y, landing.y, 0.01f);
    }
    // With no target, the reward stays where it started.
    EXPECT_EQ(ButtonQuestRewardUI::GetImpactPositionOnTarget(nullptr, space, {3, 4}, 8), Vec2(3, 4));
}

}  // namespace
}  // namespace vintral
