#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/slots/SlotTable.h"
#include "services/publisher/Params.h"

// Every order that the design fixes across features, each as one table. A row is named after the manager, screen part
// or landing step that fills it, with the hook that it runs where there is one, as in "LeagueManager.OnLevelFailed".
// A feature joins its rows by those names from its own folder, and a row that nobody joined is skipped. Join with the
// name written out, as in `LevelFailed.Join("LeagueManager.OnLevelFailed", ...)`: scripts/check-todos lists the rows
// that no code joins that way.

namespace vintral {

class IMainMenuLandingStep;
struct Shop;

/// How a level ended. The developer's skip buttons also count a level played for the races.
struct LevelEnd {
    bool isDeveloperSkip = false;
};

/// What the live features add to a level's analytics, as they stand when nobody fills them.
struct FeatureAnalytics {
    std::string buttonQuestStep = "inactive";
    std::string buttonQuestMultiplier = "inactive";
    int knittingRaceStageId = -1;
    /// The elimination race's step, from 1, while a race runs.
    double bobbinRaceStep = -1;
};

/// What the season pass tells the rest of the game.
enum class PassNotice { ActivePassesInitialized, PremiumPurchased, PassEnded, PassExpiredRuntime };

/// The profile's face, which the collection's screens show.
struct ProfileLook {
    int avatarId = 0;
    int frameId = 0;
    /// None shows as "You".
    std::string username;
};

// A level's end.

/// The magic needles that the win streak would lose with the level.
extern SlotChain<int&> MagicNeedlesAtStake;

/// The season pass's points for a won level, before its screen and the completion hooks.
extern SlotTable<> LevelWinPoints;
/// A won level, in this order: the statistics record a first-try win, which the collection then reads.
extern SlotTable<const LevelEnd&> LevelCompleted;
/// A lost level: given up, or stepped back from with the developer's button.
extern SlotTable<const LevelEnd&> LevelFailed;
/// A level is about to be built.
extern SlotTable<> LevelStartNotices;
/// The app left in the middle of a level after its first tap: the loss is saved now, in case the app is ended.
extern SlotTable<> AppLeaving;
/// The app back again: the loss saved on leaving is taken back.
extern SlotTable<> AppReturning;

// The home screen and the level's screen (MainMenu).

/// Failures put off while the app was away, applied as the home screen opens.
extern SlotTable<> MainMenuDeferredFailures;
/// What the home screen opens after its own widgets, in their order, with the feature parts that stand in for some.
extern SlotTable<> MainMenuOpening;
/// What the home screen closes after its own widgets.
extern SlotTable<> MainMenuClosing;
/// What the level's screen opens as it shows a level.
extern SlotTable<> LevelScreenOpening;
/// What the level's screen closes as it leaves for the next level.
extern SlotTable<> LevelScreenLeaving;
/// The landing's steps, run strictly in this order at every arrival on the home screen.
extern SlotList<std::unique_ptr<IMainMenuLandingStep>> LandingStepOrder;
/// Whether a row of the landing is a later feature's: every row but those that the first half's folders fill.
bool IsLaterFeatureLandingStep(std::string_view row);

// Analytics.

/// The features' values in the level, purchase and booster events.
extern SlotTable<FeatureAnalytics&> AnalyticsFeatureValues;
/// The groups of parameters that the features add last to an event.
extern SlotTable<OlvendSDK::Params&> AnalyticsParameterGroups;

// Purchases, the shop and lives.

/// The catalogue as it arrives, before the purchasing manager keeps it.
extern SlotTable<Shop&> ShopCatalogueArrival;
/// A purchase that completed with no purchase flow waiting for it: the first offer that knows the product takes it.
extern SlotChain<const std::string&> LatePurchaseRescue;
/// The store is ready, before the purchasing manager says so.
extern SlotTable<> StoreReadyNotices;
/// A purchase has completed, with the rise of the lifetime revenue that it brought.
extern SlotTable<double> PurchaseNotices;
/// The shop opens.
extern SlotTable<> ShopOpening;
/// The shop closes.
extern SlotTable<> ShopClosing;
/// The season pass's news, in the order its listeners hear it.
extern SlotTable<PassNotice> PassNotices;

// The save, the network and the profile.

/// The player's data is wiped, before the store is.
extern SlotTable<> PlayerDataResetSteps;
/// Whether the game is online, from the first that knows; the device's reachability otherwise.
extern SlotChain<bool&> ConnectivityAnswer;
/// A badge to wear now, or none.
extern SlotTable<std::string_view> ProfileBadgeNotices;
/// The profile's face, from the first that has one.
extern SlotChain<ProfileLook&> ProfileLooks;
/// Whether the level just won was won at the first try.
extern SlotChain<> LastLevelWasFirstTry;
/// Whether the level to play would be a first try.
extern SlotChain<> CurrentLevelIsFirstTry;

}  // namespace vintral
