#pragma once

#include "game/Game.h"
#include "game/foundation/slots/SlotTable.h"

namespace vintral {

class MainMenu;
class PlayButton;
class UpdatePopupController;

// The parts that later features bring to the home screen. Each feature declares its own under these names.
class BattlePassButtonSpawner;
class ButtonQuestMainMenuUIController;
class ConsecutiveWinMainMenuUIController;
class DailyBonusMainView;
class DailyPuzzleMainButtonController;
class EndlessStitchPopup;
class KnittingRaceMainButtonController;
class KnittingRacePopup;
class KnittingRaceRunView;
class LeagueMainButtonController;
class LeaguePlayOneLevelPopup;
class LeagueSeasonResetPopup;
class LeagueUnlockPopup;
class LeagueUpgradePopup;
class NameInputPopup;
class ProfileButtonController;
class ProgressOfferPopup;
class ScheduledOfferPopUp;
class SkyRaceMainButtonController;
class SkyRacePopup;
class SkyRaceRunView;
class TimedOfferSystemPopUp;
class VidEdudMainButtonController;
class VidEdudPopup;
class VidEdudRunView;
class WatchPartyPopUp;

namespace CollectionSystem {
class CollectionEndedPopup;
class CollectionRoundCompletionPopup;
class CollectionsButtonTutorialPresenter;
class CollectionsPanel;
class CollectionStartedPopup;
}  // namespace CollectionSystem

namespace RainbowYarnSystem {
class RainbowYarnMainMenuUIController;
}

/// The parts of the main menu that the steps of one landing work with. Any of them may be absent.
struct MainMenuLandingContext {
    /// Locks Play and covers the menu with the blocker, or undoes both. Nothing happens without a Play button.
    void SetPlayInteractable(bool interactable) const;
    /// A step that needs taps on the menu takes the blocker away while it needs them, with a `landing::BlockerLift`.
    void SetUIBlockerActive(bool active) const;
    void MarkSkyRacePendingRunViewStepExecuted() { DidSkyRacePendingRunViewStepExecute = true; }

    Ref<vintral::MainMenu> MainMenu;
    Ref<Node> MainCanvasUIBlocker;
    Ref<vintral::PlayButton> PlayButton;
    Ref<vintral::SkyRaceRunView> SkyRaceRunView;
    Ref<BattlePassButtonSpawner> BattlePassButtons;
    Ref<ConsecutiveWinMainMenuUIController> ConsecutiveWin;
    Ref<RainbowYarnSystem::RainbowYarnMainMenuUIController> RainbowYarn;
    Ref<ButtonQuestMainMenuUIController> ButtonQuest;
    Ref<vintral::SkyRaceMainButtonController> SkyRaceMainButtonController;
    Ref<vintral::SkyRacePopup> SkyRacePopup;
    Ref<DailyBonusMainView> DailyBonusView;
    Ref<vintral::KnittingRaceMainButtonController> KnittingRaceMainButtonController;
    Ref<vintral::KnittingRaceRunView> KnittingRaceRunView;
    Ref<vintral::KnittingRacePopup> KnittingRacePopup;
    Ref<vintral::VidEdudMainButtonController> VidEdudMainButtonController;
    Ref<vintral::VidEdudRunView> VidEdudRunView;
    Ref<vintral::VidEdudPopup> VidEdudPopup;
    /// The popups that the offers' main buttons hold: absent with their button.
    Ref<vintral::ProgressOfferPopup> ProgressOfferPopup;
    Ref<TimedOfferSystemPopUp> TimedOfferPopup;
    Ref<ScheduledOfferPopUp> ScheduledOfferPopup;
    Ref<vintral::EndlessStitchPopup> EndlessStitchPopup;
    Ref<vintral::UpdatePopupController> UpdatePopupController;
    Ref<vintral::WatchPartyPopUp> WatchPartyPopUp;
    Ref<vintral::LeagueMainButtonController> LeagueMainButtonController;
    Ref<vintral::LeagueUnlockPopup> LeagueUnlockPopup;
    Ref<vintral::LeaguePlayOneLevelPopup> LeaguePlayOneLevelPopup;
    Ref<vintral::LeagueUpgradePopup> LeagueUpgradePopup;
    Ref<vintral::LeagueSeasonResetPopup> LeagueSeasonResetPopup;
    Ref<DailyPuzzleMainButtonController> DailyPuzzleMainButton;
    Ref<vintral::NameInputPopup> NameInputPopup;
    Ref<ProfileButtonController> ProfileButton;
    Ref<CollectionSystem::CollectionsPanel> CollectionsPanel;
    Ref<CollectionSystem::CollectionStartedPopup> CollectionStartedPopup;
    Ref<CollectionSystem::CollectionRoundCompletionPopup> CollectionRoundCompletionPopup;
    Ref<CollectionSystem::CollectionEndedPopup> CollectionEndedPopup;
    Ref<CollectionSystem::CollectionsButtonTutorialPresenter> CollectionsButtonTutorial;
    bool DidSkyRacePendingRunViewStepExecute = false;
};

/// Where each feature puts its parts into a landing's context, as the main menu makes it, in this order. A feature
/// fills only its own fields; the main menu fills its own and the collection's.
inline SlotTable<MainMenuLandingContext&, vintral::MainMenu&> LandingContextParts{
    "LandingContextParts",
    {"SkyRaceManager", "BattlePassManager", "ConsecutiveWinManager", "RainbowYarnMainMenuUIController",
     "ButtonQuestManager", "DailyBonusManager", "KnittingRaceManager", "VidEdudManager", "ProgressOfferManager",
     "EndlessStitchManager", "TimedOfferManager", "ScheduledOfferManager", "WatchPartyManager", "LeagueManager",
     "DailyPuzzleManager", "PlayerProfile"}};

}  // namespace vintral
