/*
 * Builds the game's hook tables, each from its own name and a list of row names in a fixed order,
 * for folders elsewhere to fill. A row is known by its text, mostly a class and one of its
 * methods, so this code can order features without including their headers. The template arguments
 * are what a table's rows work with: nothing, a value, a constant reference to read, or a plain
 * reference that a row can write through. The landing's list holds owned step objects instead, and
 * the one function here sorts its row names into two groups by comparing text.
 */
#include "game/foundation/slots/Orders.h"

#include <algorithm>
#include <array>

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

// The int is passed by reference, so the row can change the caller's own number. The caller needs
// a variable of its own that already holds a sensible value, since that value is what stays when
// no row writes to it.
SlotChain<int&> MagicNeedlesAtStake{"MagicNeedlesAtStake", {"ConsecutiveWinManager.GetCurrentRewards"}};

// Kept apart from LevelCompleted and without a LevelEnd: what fills this row has to find out about
// the level by other means.
SlotTable<> LevelWinPoints{"LevelWinPoints", {"BattlePassManager.AddXp"}};

// Each row gets the same LevelEnd by constant reference, so none can alter what the next one
// reads. Three rows have no counterpart in LevelFailed: those of ProgressOfferManager,
// PlayButtonUnlockingStep and CollectionManager. PlayButtonUnlockingStep is also the last row of
// LandingStepOrder, under its bare name, so a rename touches both lists.
SlotTable<const LevelEnd&> LevelCompleted{"LevelCompleted",
                                          {
                                              "ConsecutiveWinManager.OnLevelCompleted",
                                              "SkyRaceManager.LevelSuccess",
                                              "RainbowYarnManager.OnLevelCompleted",
                                              "ProgressOfferManager.OnLevelCompleted",
                                              "ButtonQuestManager.OnLevelCompleted",
                                              "PlayerInGameStatsManager.OnLevelCompleted",
                                              "KnittingRaceManager.OnLevelCompleted",
                                              "VidEdudManager.OnLevelCompleted",
                                              "PlayButtonUnlockingStep.OnLevelCompleted",
                                              "LeagueManager.OnLevelCompleted",
                                              "CollectionManager.TryGrantLevelPackReward",
                                          }};

// The eight features here all have a row in LevelCompleted too, but not in the same order:
// LeagueManager stands before PlayerInGameStatsManager and KnittingRaceManager here, and after
// both of them there. One list therefore can't be copied over the other without changing the order
// in which features stand.
SlotTable<const LevelEnd&> LevelFailed{"LevelFailed",
                                       {
                                           "ConsecutiveWinManager.OnLevelFailed",
                                           "SkyRaceManager.LevelFail",
                                           "RainbowYarnManager.OnLevelFailed",
                                           "ButtonQuestManager.OnLevelFailed",
                                           "LeagueManager.OnLevelFailed",
                                           "PlayerInGameStatsManager.OnLevelFailed",
                                           "KnittingRaceManager.OnLevelFailed",
                                           "VidEdudManager.OnLevelFailed",
                                       }};

// Only these two features have a row here, and both row names end in the same method name. Neither
// is handed the level, as the table has no argument.
SlotTable<> LevelStartNotices{"LevelStartNotices",
                              {
                                  "KnittingRaceManager.NotifyLevelPlayedForForcePopup",
                                  "VidEdudManager.NotifyLevelPlayedForForcePopup",
                              }};

// The first row has the same text as the first one of LevelFailed, but this table passes no
// LevelEnd. What fills it here must do without the level's details, so the two rows can't simply
// share a handler that takes one.
SlotTable<> AppLeaving{"AppLeaving",
                       {
                           "ConsecutiveWinManager.OnLevelFailed",
                           "SkyRaceManager.WillFailOnNextStart",
                           "RainbowYarnManager.WillFailOnNextStart",
                           "ButtonQuestManager.HandleAppExit",
                           "PlayerInGameStatsManager.HandleAppExit",
                           "KnittingRaceManager.HandleAppExit",
                           "LeagueManager.HandleAppExit",
                       }};

// The rows of AppLeaving in the same order, less that of ConsecutiveWinManager, which has no part
// in the return. The two WillFailOnNextStart rows are named alike in both tables, so a departure
// and a return that follows can each reach them: what fills them should bear being called twice in
// a row.
SlotTable<> AppReturning{"AppReturning",
                         {
                             "SkyRaceManager.WillFailOnNextStart",
                             "RainbowYarnManager.WillFailOnNextStart",
                             "ButtonQuestManager.HandleAppReturn",
                             "PlayerInGameStatsManager.HandleAppReturn",
                             "KnittingRaceManager.HandleAppReturn",
                             "LeagueManager.HandleAppReturn",
                         }};

// The same two WillFailOnNextStart rows as in AppLeaving and AppReturning, and none of the others.
// A rename of either has to be made in all three tables.
SlotTable<> MainMenuDeferredFailures{"MainMenuDeferredFailures",
                                     {
                                         "SkyRaceManager.WillFailOnNextStart",
                                         "RainbowYarnManager.WillFailOnNextStart",
                                     }};

// Main buttons and their locked forms have separate rows, the main one first where a feature has
// both, so each has to decide for itself whether it shows. Two rows open a popup instead of a
// button, those of FollowUsManager and NameInputRequestManager, and these have no row in
// MainMenuClosing.
SlotTable<> MainMenuOpening{"MainMenuOpening",
                            {
                                "ProfileButtonController.Open",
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
                                "NameInputRequestManager.OpenPopUp",
                            }};

// The rows stand in the same order as in MainMenuOpening, not in reverse: what opens first is also
// listed first to close. A feature whose closing relies on another one still being open must take
// that into account. A new button needs its row in each of the two tables, as neither is derived
// from the other.
SlotTable<> MainMenuClosing{"MainMenuClosing",
                            {
                                "ProfileButtonController.Close",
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
                                "DailyPuzzleLockedUIController.Close",
                            }};

// Its counterpart, SkyRaceGamePlayView.Close, is the last row of LevelScreenLeaving.
SlotTable<> LevelScreenOpening{"LevelScreenOpening", {"SkyRaceGamePlayView.Open"}};

// SkyRaceManager's row stands before the one that closes its view, so the view is still open when
// the manager's turn comes in this order. BattlePassButtons.Close is a row of MainMenuClosing too,
// and so can be reached from either screen.
SlotTable<> LevelScreenLeaving{"LevelScreenLeaving",
                               {
                                   "BattlePassButtons.Close",
                                   "SkyRaceManager.LevelPlayedForThisSession",
                                   "SkyRaceGamePlayView.Close",
                               }};

// Each slot owns its step through a unique_ptr, so a step taken out of the list must be moved, not
// copied. The order carries meaning between rows: the five features with a LandingAnimStep all
// have it ahead of the first wait step, and the waits follow in the same feature order. Likewise
// the collection's ended step precedes its started step, and the battle pass's season end precedes
// its season start. Put a new row where its neighbours' order still holds, not at the end by
// habit.
SlotList<std::unique_ptr<IMainMenuLandingStep>> LandingStepOrder{"LandingStepOrder",
                                                                 {
                                                                     "UpdatePopupForceShowStep",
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
                                                                     "PlayButtonUnlockingStep",
                                                                 }};

namespace {

/// The landing's rows that the first half's folders fill: the landing's own, the collection's, the rainbow yarn's and
/// the Play button's.
constexpr std::array<std::string_view, 15> FirstHalfLandingSteps{
    "UpdatePopupForceShowStep",     "PrepareRescueTargetsStep",
    "InitialLandingDelayStep",      "CollectionEndedFlowStep",
    "CollectionUnlockFlowStep",     "CollectionStartedFlowStep",
    "RescuePurchaseStep",           "NoAdsForcePopupShowStep",
    "RainbowYarnLandingAnimStep",   "RainbowYarnStarCollectWaitStep",
    "RainbowYarnRewardUIStep",      "ForceOpenInventoryPacksStep",
    "RainbowYarnTutorialPopupStep", "CollectionRoundCompletionStep",
    "PlayButtonUnlockingStep",
};

}  // namespace

// True only for a name that is in LandingStepOrder and not among FirstHalfLandingSteps.
// "DailyBonusLandingStep" is listed and not in the array, so it gives true; "RescuePurchaseStep"
// is in both and gives false; a misspelt or empty name is in neither and gives false as well. A
// false answer therefore doesn't prove that the row belongs to the first half. The match is exact,
// letter case included.
bool IsLaterFeatureLandingStep(std::string_view row) {
    // Held in a local so that the search and the end it is compared with come from one object. Two
    // separate calls could return two containers, whose iterators must not be compared.
    const auto names = LandingStepOrder.Names();
    // Being listed is checked first, as an unknown name would otherwise pass for a later feature's
    // just by its absence from the array. A row added to LandingStepOrder alone counts as a later
    // feature's: of the 53 rows, 15 are in the array and 38 give true. A first-half row must be
    // entered in both places, and the array's written size raised with it.
    return std::ranges::find(names, row) != names.end() &&
           std::ranges::find(FirstHalfLandingSteps, row) == FirstHalfLandingSteps.end();
}

// The rows share one FeatureAnalytics that they can write to, so each should set only its own
// feature's values and leave the rest as it found them.
SlotTable<FeatureAnalytics&> AnalyticsFeatureValues{"AnalyticsFeatureValues",
                                                    {
                                                        "ButtonQuestManager.EventParameters",
                                                        "KnittingRaceManager.CurrentStageId",
                                                        "SkyRaceManager.CurrentStepIndex",
                                                    }};

// Passed by plain reference, so the row can add to the caller's parameters in place; it could also
// overwrite what is there already.
SlotTable<OlvendSDK::Params&> AnalyticsParameterGroups{"AnalyticsParameterGroups",
                                                       {"LeagueManager.AppendLeagueParams"}};

SlotTable<Shop&> ShopCatalogueArrival{"ShopCatalogueArrival", {"BundleOfferManager.RemoveEndGameOffer"}};

// The string can be read but not changed by a row. Six features have a row, and their order
// settles who comes first if two of them could claim the same purchase. A new kind of offer that
// can be bought needs its own row here to take part.
SlotChain<const std::string&> LatePurchaseRescue{"LatePurchaseRescue",
                                                 {
                                                     "EndlessStitchManager.RescueEndlessStitchPurchase",
                                                     "ProgressOfferManager.SetPurchased",
                                                     "TimedOfferManager.LateSavePurchase",
                                                     "ScheduledOfferManager.SavePurchase",
                                                     "BundleOfferManager.RescuePurchase",
                                                     "BattlePassManager.RescuePurchase",
                                                 }};

SlotTable<> StoreReadyNotices{"StoreReadyNotices", {"VintralSegmentation.InitVintralLtv"}};

// The double comes by value and with nothing else, so a row learns neither which product was
// bought nor the currency from its argument.
SlotTable<double> PurchaseNotices{"PurchaseNotices", {"VintralSegmentation.AddToPurchaseList"}};

// Switches off what ShopClosing's row switches on again, so the two must be run in pairs: an
// opening without its closing leaves DailyTouchManager switched off.
SlotTable<> ShopOpening{"ShopOpening", {"DailyTouchManager.SwitchOff"}};

SlotTable<> ShopClosing{"ShopClosing", {"DailyTouchManager.SwitchOn"}};

// These rows name a class alone, without a method, so the text doesn't tell which function answers
// the notice. Both get their own PassNotice by value.
SlotTable<PassNotice> PassNotices{"PassNotices", {"LifeTimerController", "ShopManager"}};

SlotTable<> PlayerDataResetSteps{"PlayerDataResetSteps", {"VintralSegmentation.ResetSegmentationData"}};

// The answer is written into the caller's bool. The caller should set it before the call, as it
// keeps that value when no row writes to it.
SlotChain<bool&> ConnectivityAnswer{"ConnectivityAnswer", {"LeagueManager.IsOnline"}};

SlotTable<std::string_view> ProfileBadgeNotices{"ProfileBadgeNotices", {"PlayerProfile.ForceUpdateBadge"}};

// The look is passed by plain reference, to be filled or altered in place by the row, which is
// named by its class alone.
SlotChain<ProfileLook&> ProfileLooks{"ProfileLooks", {"PlayerProfile"}};

// Takes no argument, so unlike ConnectivityAnswer it gives a row no variable to write its answer
// into.
SlotChain<> LastLevelWasFirstTry{"LastLevelWasFirstTry", {"PlayerInGameStatsManager.LastLevelWasFirstTry"}};

// Asks about the level in play, where LastLevelWasFirstTry asks about the one before. Both rows
// belong to PlayerInGameStatsManager, but the two are separate chains and each has to be filled.
SlotChain<> CurrentLevelIsFirstTry{"CurrentLevelIsFirstTry", {"PlayerInGameStatsManager.IsCurrentLevelFirstTry"}};

}  // namespace vintral
