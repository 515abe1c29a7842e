#pragma once

#include "game/Game.h"

namespace vintral {

class MainMenu;
class PlayButton;
class UpdatePopupController;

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
    /// A step that needs taps on the menu takes the blocker away, for the rest of the landing.
    void SetUIBlockerActive(bool active) const;
    void MarkSkyRacePendingRunViewStepExecuted() { DidSkyRacePendingRunViewStepExecute = true; }

    Ref<vintral::MainMenu> MainMenu;
    Ref<Node> MainCanvasUIBlocker;
    Ref<vintral::PlayButton> PlayButton;
    Ref<vintral::UpdatePopupController> UpdatePopupController;
    Ref<RainbowYarnSystem::RainbowYarnMainMenuUIController> RainbowYarn;
    Ref<CollectionSystem::CollectionsPanel> CollectionsPanel;
    Ref<CollectionSystem::CollectionStartedPopup> CollectionStartedPopup;
    Ref<CollectionSystem::CollectionRoundCompletionPopup> CollectionRoundCompletionPopup;
    Ref<CollectionSystem::CollectionEndedPopup> CollectionEndedPopup;
    Ref<CollectionSystem::CollectionsButtonTutorialPresenter> CollectionsButtonTutorial;
    // TODO(races): the main button controller, run view and popup of SkyRace, KnittingRace and VidEdud.
    // TODO(pass): BattlePassButtons.
    // TODO(events): ConsecutiveWin, ButtonQuest, DailyBonusView, WatchPartyPopUp.
    // TODO(offers): ProgressOfferPopup, TimedOfferPopup, ScheduledOfferPopup, EndlessStitchPopup.
    // TODO(league): LeagueMainButtonController, LeagueUnlockPopup, LeaguePlayOneLevelPopup, LeagueUpgradePopup,
    // LeagueSeasonResetPopup.
    // TODO(daily): DailyPuzzleMainButton.
    // TODO(profile): NameInputPopup, ProfileButton.
    bool DidSkyRacePendingRunViewStepExecute = false;
};

}  // namespace vintral
