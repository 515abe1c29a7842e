// Each order below is written out from the design, apart from the tables: a row out of place in a table shows here.

#include <map>

#include <fmt/format.h>

#include "app/setup/Launch.h"
#include "engine/core/Fault.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "game/menus/UserInterface.h"
#include "game/menus/fail/Stakes.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using Rows = std::vector<std::string>;

// Keyed by table name, each entry holds that table's rows in the order they are to run. The map is
// ordered by key, so the order of the entries below carries no meaning, while the order inside
// each list does. The std::less<> comparison lets contains look up a key of another string type
// without building a std::string first.
const std::map<std::string, Rows, std::less<>>& DesignedOrders() {
    // Built on the first call and kept until the program ends, so references into it stay good
    // across the loops below. A deliberate change of order has to be made both here and in the
    // table, or the comparison fails. Closing the main menu is not a mirror of opening it:
    // FollowUsManager, DailyPuzzleMainButtonController and NameInputRequestManager have an opening
    // row and no closing one, so neither list can be derived from the other.
    static const std::map<std::string, Rows, std::less<>> orders{
        {"MagicNeedlesAtStake", {"ConsecutiveWinManager.GetCurrentRewards"}},
        {"LevelWinPoints", {"BattlePassManager.AddXp"}},
        {"LevelCompleted",
         {"ConsecutiveWinManager.OnLevelCompleted", "SkyRaceManager.LevelSuccess",
          "RainbowYarnManager.OnLevelCompleted", "ProgressOfferManager.OnLevelCompleted",
          "ButtonQuestManager.OnLevelCompleted", "PlayerInGameStatsManager.OnLevelCompleted",
          "KnittingRaceManager.OnLevelCompleted", "VidEdudManager.OnLevelCompleted",
          "PlayButtonUnlockingStep.OnLevelCompleted", "LeagueManager.OnLevelCompleted",
          "CollectionManager.TryGrantLevelPackReward"}},
        {"LevelFailed",
         {"ConsecutiveWinManager.OnLevelFailed", "SkyRaceManager.LevelFail", "RainbowYarnManager.OnLevelFailed",
          "ButtonQuestManager.OnLevelFailed", "LeagueManager.OnLevelFailed", "PlayerInGameStatsManager.OnLevelFailed",
          "KnittingRaceManager.OnLevelFailed", "VidEdudManager.OnLevelFailed"}},
        {"LevelStartNotices",
         {"KnittingRaceManager.NotifyLevelPlayedForForcePopup", "VidEdudManager.NotifyLevelPlayedForForcePopup"}},
        {"AppLeaving",
         {"ConsecutiveWinManager.OnLevelFailed", "SkyRaceManager.WillFailOnNextStart",
          "RainbowYarnManager.WillFailOnNextStart", "ButtonQuestManager.HandleAppExit",
          "PlayerInGameStatsManager.HandleAppExit", "KnittingRaceManager.HandleAppExit",
          "LeagueManager.HandleAppExit"}},
        {"AppReturning",
         {"SkyRaceManager.WillFailOnNextStart", "RainbowYarnManager.WillFailOnNextStart",
          "ButtonQuestManager.HandleAppReturn", "PlayerInGameStatsManager.HandleAppReturn",
          "KnittingRaceManager.HandleAppReturn", "LeagueManager.HandleAppReturn"}},
        {"MainMenuDeferredFailures", {"SkyRaceManager.WillFailOnNextStart", "RainbowYarnManager.WillFailOnNextStart"}},
        {"MainMenuOpening",
         {"ProfileButtonController.Open",
          "BattlePassButtons.Open",
          "ConsecutiveWinMainMenuUIController.Open",
          "ConsecutiveWinLockedUIController.Open",
          "SkyRaceMainButtonController.Open",
          "SkyRaceLockedUIController.Open",
          "RainbowYarnMainMenuUIController.Open",
          "RainbowYarnLockedUIController.Open",
          "TimedOfferMainMenuButton.Open",
          "EndlessStitchMainButtonController.Open",
          "ProgressOfferMainButtonController.Open",
          "ButtonQuestMainMenuUIController.Open",
          "ScheduledOfferMainMenuButton.Open",
          "KnittingRaceMainButtonController.Open",
          "KnittingRaceLockedUIController.Open",
          "VidEdudMainButtonController.Open",
          "VidEdudLockedUIController.Open",
          "FollowUsManager.OpenPopUp",
          "WatchPartyMainButtonController.Open",
          "FreeBoosterMainMenuUIController.Open",
          "LeagueMainButtonController.Open",
          "DailyPuzzleMainButtonController.Open",
          "DailyPuzzleLockedUIController.Open",
          "NameInputRequestManager.OpenPopUp"}},
        {"MainMenuClosing",
         {"ProfileButtonController.Close",
          "BattlePassButtons.Close",
          "ConsecutiveWinMainMenuUIController.Close",
          "ConsecutiveWinLockedUIController.Close",
          "SkyRaceMainButtonController.Close",
          "SkyRaceLockedUIController.Close",
          "RainbowYarnMainMenuUIController.Close",
          "RainbowYarnLockedUIController.Close",
          "TimedOfferMainMenuButton.Close",
          "EndlessStitchMainButtonController.Close",
          "ProgressOfferMainButtonController.Close",
          "ButtonQuestMainMenuUIController.Close",
          "ScheduledOfferMainMenuButton.Close",
          "KnittingRaceMainButtonController.Close",
          "KnittingRaceLockedUIController.Close",
          "VidEdudMainButtonController.Close",
          "VidEdudLockedUIController.Close",
          "WatchPartyMainButtonController.Close",
          "FreeBoosterMainMenuUIController.Close",
          "LeagueMainButtonController.Close",
          "DailyPuzzleLockedUIController.Close"}},
        {"LevelScreenOpening", {"SkyRaceGamePlayView.Open"}},
        {"LevelScreenLeaving",
         {"BattlePassButtons.Close", "SkyRaceManager.LevelPlayedForThisSession", "SkyRaceGamePlayView.Close"}},
        {"LandingStepOrder",
         {"UpdatePopupForceShowStep",
          "SkyRacePendingRunViewStep",
          "PrepareRescueTargetsStep",
          "InitialLandingDelayStep",
          "CollectionEndedFlowStep",
          "CollectionUnlockFlowStep",
          "CollectionStartedFlowStep",
          "RescuePurchaseStep",
          "NoAdsForcePopupShowStep",
          "WelcomeBackLandingStep",
          "DailyBonusLandingStep",
          "BattlePassLandingAnimStep",
          "RainbowYarnLandingAnimStep",
          "ConsecutiveWinLandingAnimStep",
          "VidEdudLandingAnimStep",
          "LeagueLandingAnimStep",
          "BattlePassLandingJumpWaitStep",
          "RainbowYarnStarCollectWaitStep",
          "ConsecutiveWinStarCollectWaitStep",
          "VidEdudTokenCollectWaitStep",
          "LeagueTokenCollectWaitStep",
          "RainbowYarnRewardUIStep",
          "ButtonQuestPendingAnimStep",
          "ForceOpenInventoryPacksStep",
          "KnittingRaceForceRunViewShowStep",
          "KnittingRaceRewardLandingStep",
          "KnittingRaceForcePopupShowStep",
          "VidEdudForceRunViewShowStep",
          "VidEdudRewardLandingStep",
          "VidEdudForcePopupShowStep",
          "LeagueForceResultViewShowStep",
          "SeasonResetStep",
          "LeagueForcePopupShowStep",
          "FirstTimeProfileTutorialMaskStep",
          "ButtonQuestTutorialMaskStep",
          "ButtonQuestNewWindowIntroStep",
          "BattlePassTutorialMaskStep",
          "ConsecutiveWinFirstUnlockPopupStep",
          "RainbowYarnTutorialPopupStep",
          "ProgressOfferForcePopupShowStep",
          "EndlessStitchForcePopupShowStep",
          "TimedOfferForcePopupShowStep",
          "ScheduledOfferForcePopupShowStep",
          "FollowUsForcePopupShowStep",
          "BattlePassSeasonEndStep",
          "BattlePassSeasonStartStep",
          "BattlePassForcePopupShowStep",
          "WatchPartyForcePopupShowStep",
          "SkyRacePopupLandingStep",
          "NameInputForcePopupShowStep",
          "DailyPuzzleCalendarForceShowStep",
          "CollectionRoundCompletionStep",
          "PlayButtonUnlockingStep"}},
        {"AnalyticsFeatureValues",
         {"ButtonQuestManager.EventParameters", "KnittingRaceManager.CurrentStageId",
          "SkyRaceManager.CurrentStepIndex"}},
        {"AnalyticsParameterGroups", {"LeagueManager.AppendLeagueParams"}},
        {"ShopCatalogueArrival", {"BundleOfferManager.RemoveEndGameOffer"}},
        {"LatePurchaseRescue",
         {"EndlessStitchManager.RescueEndlessStitchPurchase", "ProgressOfferManager.SetPurchased",
          "TimedOfferManager.LateSavePurchase", "ScheduledOfferManager.SavePurchase",
          "BundleOfferManager.RescuePurchase", "BattlePassManager.RescuePurchase"}},
        {"StoreReadyNotices", {"VintralSegmentation.InitVintralLtv"}},
        {"PurchaseNotices", {"VintralSegmentation.AddToPurchaseList"}},
        {"ShopOpening", {"DailyTouchManager.SwitchOff"}},
        {"ShopClosing", {"DailyTouchManager.SwitchOn"}},
        {"PassNotices", {"LifeTimerController", "ShopManager"}},
        {"PlayerDataResetSteps", {"VintralSegmentation.ResetSegmentationData"}},
        {"ConnectivityAnswer", {"LeagueManager.IsOnline"}},
        {"ProfileBadgeNotices", {"PlayerProfile.ForceUpdateBadge"}},
        {"ProfileLooks", {"PlayerProfile"}},
        {"LastLevelWasFirstTry", {"PlayerInGameStatsManager.LastLevelWasFirstTry"}},
        {"CurrentLevelIsFirstTry", {"PlayerInGameStatsManager.IsCurrentLevelFirstTry"}},
    };
    return orders;
}

// Needs no app and no scene: the names are read from the tables' own listing, whether or not
// anything has joined them. The first loop gathers the real tables by name, and the second goes
// through the design, so a designed table that is missing is noticed as well as one whose rows
// differ.
TEST(OrdersTest, EveryTableHoldsItsDesignedOrderWithNoNameTwice) {
    std::map<std::string, Rows, std::less<>> tables;
    for (const auto* info : AllSlotTables()) {
        // Tables without a designed order are passed over, as tests may declare tables of their
        // own. A new game table is therefore checked here only once its order has been added to
        // the design.
        if (!DesignedOrders().contains(info->table)) continue;
        // emplace keeps the first entry and returns false for a name already taken, so two tables
        // under one name fail here instead of one hiding the other. The names are copied into a
        // vector so that they compare directly with the designed rows.
        EXPECT_TRUE(tables.emplace(info->table, Rows(info->names.begin(), info->names.end())).second) << info->table;
    }
    for (const auto& [table, rows] : DesignedOrders()) {
        // For a table that was not found, the index operator inserts an empty list. No designed
        // list is empty, so that shows as a difference.
        EXPECT_EQ(tables[table], rows) << table;
        // Sorting a copy brings equal names side by side, where adjacent_find sees them: B, A, B
        // becomes A, B, B and stops at the first B. With no pair it returns the end. Only repeats
        // within one table count, as ConsecutiveWinManager.OnLevelFailed rightly stands in both
        // LevelFailed and AppLeaving.
        Rows sorted = rows;
        std::ranges::sort(sorted);
        EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << table;
    }
    // Counts the written list itself, so a step dropped from both the design and the table still
    // shows. Adding a landing step means raising this number too.
    EXPECT_EQ(DesignedOrders().at("LandingStepOrder").size(), 53u);
}

using OrdersGameTest = AppTest;

// Gives the rows of one table that have a join at the moment of the call. It walks the table's
// names, so the result is in table order, whatever the order of joining. A table name that matches
// nothing gives an empty list and no error, so a misspelt name looks like a table that nobody
// joined.
Rows Joined(std::string_view table) {
    Rows joined;
    for (const auto* info : AllSlotTables()) {
        if (info->table != table) continue;
        for (const std::string& name : info->names) {
            if (info->isJoined(name)) joined.push_back(name);
        }
    }
    return joined;
}

// The rows that the first half's own folders join. A later feature pins its own joins in its own tests, so that it
// adds a test file rather than editing this one.
bool IsFirstHalfMember(std::string_view row) {
    // Matches by prefix, so "Collection" takes in "CollectionManager.TryGrantLevelPackReward",
    // while "ShopManager" matches its bare row whole. A later feature whose rows begin with one of
    // these words would be counted in the first half as well.
    for (std::string_view owner :
         {"RainbowYarn", "FreeBooster", "PlayButton", "Collection", "LifeTimerController", "ShopManager"}) {
        if (row.starts_with(owner)) return true;
    }
    return false;
}

// Works on its own copy of the rows. Erasing keeps the remaining ones in their relative order,
// which the comparisons below depend on.
Rows FirstHalf(Rows rows) {
    std::erase_if(rows, [](const std::string& row) { return !IsFirstHalfMember(row); });
    return rows;
}

// The first half joins from its own folders; a name that no table holds would be a fault, which fails this.
TEST_F(OrdersGameTest, TheGameSceneJoinsTheFirstHalfsMembersInTheirRows) {
    Launch({});
    // Stops as soon as the main menu is up. The cap of 600 steps turns a game that never gets
    // there into a failed assertion instead of an endless loop.
    for (int step = 0; step < 600 && !UserInterface::IsOnMainMenu(); ++step) Step();
    ASSERT_TRUE(UserInterface::IsOnMainMenu());

    // Of the table's eleven rows, the third, ninth and eleventh carry a first-half prefix, and
    // they must come back in that order. Rows joined by other features are filtered out before the
    // comparison, so they cannot upset it.
    EXPECT_EQ(FirstHalf(Joined("LevelCompleted")),
              (Rows{"RainbowYarnManager.OnLevelCompleted", "PlayButtonUnlockingStep.OnLevelCompleted",
                    "CollectionManager.TryGrantLevelPackReward"}));
    EXPECT_EQ(FirstHalf(Joined("LevelFailed")), Rows{"RainbowYarnManager.OnLevelFailed"});
    // The same row name stands in this table and in the next two. Each table keeps its own joins,
    // so all three are checked separately.
    EXPECT_EQ(FirstHalf(Joined("AppLeaving")), Rows{"RainbowYarnManager.WillFailOnNextStart"});
    EXPECT_EQ(FirstHalf(Joined("AppReturning")), Rows{"RainbowYarnManager.WillFailOnNextStart"});
    EXPECT_EQ(FirstHalf(Joined("MainMenuDeferredFailures")), Rows{"RainbowYarnManager.WillFailOnNextStart"});
    EXPECT_EQ(FirstHalf(Joined("MainMenuOpening")),
              (Rows{"RainbowYarnMainMenuUIController.Open", "RainbowYarnLockedUIController.Open",
                    "FreeBoosterMainMenuUIController.Open"}));
    EXPECT_EQ(FirstHalf(Joined("MainMenuClosing")),
              (Rows{"RainbowYarnMainMenuUIController.Close", "RainbowYarnLockedUIController.Close",
                    "FreeBoosterMainMenuUIController.Close"}));
    // Both rows of this table belong to the first half, so the filter takes nothing away here.
    EXPECT_EQ(FirstHalf(Joined("PassNotices")), (Rows{"LifeTimerController", "ShopManager"}));

    // The first half's landing, step for step, among whatever the later features add.
    const Rows firstHalfSteps{"Update Popup",
                              "Prepare Rescue Targets",
                              "Initial Landing Delay",
                              "Collection Ended Flow",
                              "Collection Unlock Flow",
                              "Collection Started Flow",
                              "Rescue Purchase Popup",
                              "No Ads Force Popup",
                              "RainbowYarn Landing Anim",
                              "RainbowYarn Star Collect Wait",
                              "RainbowYarn Reward UI",
                              "Force Open Inventory Packs",
                              "Rainbow Yarn Tutorial Popup",
                              "Collection Round Completed",
                              "Play Button Unlocking Step"};
    Rows landing;
    // The steps are matched by the text of Name(), which is not the row name used in
    // LandingStepOrder: "Update Popup" here is "UpdatePopupForceShowStep" there. Renaming a step's
    // text therefore means changing the list above.
    for (const auto& step : MakeLandingSteps()) {
        // Names outside the list are skipped, so later steps may stand anywhere in between. A
        // listed step that is absent, repeated or out of place still makes the two lists differ.
        if (std::ranges::find(firstHalfSteps, step->Name()) != firstHalfSteps.end()) landing.push_back(step->Name());
    }
    EXPECT_EQ(landing, firstHalfSteps);
}

// The developer's step back runs the failure hooks as a loss does, with its own step in its place between them.
TEST_F(OrdersGameTest, TheDevelopersStepBackRunsTheFailureHooksWithItsOwnStepBetweenThem) {
    Launch({});
    for (int step = 0; step < 600 && !UserInterface::IsOnMainMenu(); ++step) Step();
    std::vector<std::string> seen;
    // Makes a hook that logs its row, the skip flag and the try count as they are when the hook
    // runs, not when it joins. The inner lambda copies only the string_view, so the text must
    // outlive the join, as the literals below do. The log itself is held by reference.
    const auto note = [&](std::string_view row) {
        return [&seen, row](const LevelEnd& end) {
            seen.push_back(fmt::format("{} {} {}", row, end.isDeveloperSkip, PlayerData::LevelTryCount.Get()));
        };
    };
    // Joined in the reverse of the table's order, where the stats row comes before the race row.
    // The log can then only come out right if the table decides the order.
    LevelFailed.Join("KnittingRaceManager.OnLevelFailed", engine::AppOwner(), note("race"));
    LevelFailed.Join("PlayerInGameStatsManager.OnLevelFailed", engine::AppOwner(), note("stats"));

    // Any starting count other than 1 would do: it has to differ from the value the step back
    // leaves, or the change between the two rows could not be seen.
    PlayerData::LevelTryCount.Set(4);
    CallLevelFailed();
    UserInterface::Instance()->PrevLevelForRemote();
    // The plain loss leaves the count at 4 for both rows. In the step back, stats still reads 4
    // and race reads 1, so the count changes after the stats row and before the race row. Had it
    // changed ahead of both rows, stats would read 1; had it changed after both, race would read
    // 4.
    EXPECT_EQ(seen, (Rows{"stats false 4", "race false 4", "stats true 4", "race true 1"}));
}

// Joins LevelCompleted under a name that is not among its rows, and does so while the component is
// being created. The hook is empty because the join is refused before it could ever run.
struct StrayJoiner final : engine::Component {
    void OnCreate() override {
        LevelCompleted.Join("LevelManager.OnLevelCompleted", *this, [](const LevelEnd&) {});
    }
};

// Join answers an unknown name by throwing. Here that happens inside a component's creation, and
// the test checks that it surfaces as a recorded fault which names the row.
TEST_F(OrdersGameTest, AJoinOfANameThatNoTableHoldsFailsTheScene) {
    engine::Scenes::Register("Stray", [](engine::Node& root) { root.AddChild("stray").Add<StrayJoiner>(); });
    // The scene is chosen by index, not by name. Launch is not called in this test, so Stray is
    // the one scene it registers.
    engine::Scenes::Load(0);
    Step();
    const std::vector<std::string> faults = engine::TakeFaults();
    // Has to be an assertion that ends the test, since the next line reads the first element and
    // an empty list has none.
    ASSERT_EQ(faults.size(), 1u);
    // Looks for part of the message only, so the text around it may change, but the refused row
    // has to be named in it.
    EXPECT_NE(faults[0].find("has no place named LevelManager.OnLevelCompleted"), std::string::npos) << faults[0];
}

}  // namespace
