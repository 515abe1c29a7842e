// What the home screen tells the live features as it opens and closes. The order matters.

#include "game/boosters/timed/FreeBoosterMainMenuUIController.h"
#include "game/landing/LandingStepList.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/menus/MainMenu.h"

namespace vintral {

void MainMenu::ApplyDeferredFailures() {
    // TODO(races): clear SkyRaceManager's WillFailOnNextStart; if it was set and a race runs, LevelFail(false).
    // TODO(boosters): clear RainbowYarnManager's WillFailOnNextStart; if it was set, OnLevelFailed().
}

void MainMenu::OpenFeatures() {
    // TODO(races): Open skyRaceMainButtonController, skyRaceLockedUIController.
    // TODO(boosters): Open rainbowYarnMainMenuUIController, rainbowYarnLockedUIController.
    // TODO(offers): Open timedOfferMainMenuButton, endlessStitchMainButtonController,
    // progressOfferMainButtonController.
    // TODO(events): Open buttonQuestMainMenuUIController.
    // TODO(offers): Open scheduledOfferMainMenuButton.
    // TODO(races): Open knittingRaceMainButtonController, knittingRaceLockedUIController, vidEdudMainButtonController,
    // vidEdudLockedUIController.
    // TODO(profile): followUsManager->OpenPopUp().
    // TODO(events): Open watchPartyMainButtonController.
    freeBoosterMainMenuUIController->Open();
    // TODO(league): Open leagueMainButtonController.
    // TODO(daily): Open dailyPuzzleMainButtonController, dailyPuzzleLockedUIController.
    // TODO(profile): nameInputRequestManager->OpenPopUp().
}

void MainMenu::CloseFeatures() {
    // TODO(pass): Close battlePassButtons.
    // TODO(events): Close consecutiveWinMainMenuUIController, consecutiveWinLockedUIController.
    // TODO(races): Close skyRaceMainButtonController, skyRaceLockedUIController.
    // TODO(boosters): Close rainbowYarnMainMenuUIController, rainbowYarnLockedUIController.
    // TODO(offers): Close timedOfferMainMenuButton, endlessStitchMainButtonController,
    // progressOfferMainButtonController.
    // TODO(events): Close buttonQuestMainMenuUIController.
    // TODO(offers): Close scheduledOfferMainMenuButton.
    // TODO(races): Close knittingRaceMainButtonController, knittingRaceLockedUIController, vidEdudMainButtonController,
    // vidEdudLockedUIController.
    // TODO(events): Close watchPartyMainButtonController.
    freeBoosterMainMenuUIController->Close();
    // TODO(league): Close leagueMainButtonController.
    // TODO(daily): Close dailyPuzzleLockedUIController.
}

void MainMenu::RunLandingSequence() {
    const MainMenuLandingContext context{.MainMenu = this,
                                         .MainCanvasUIBlocker = mainCanvasUIBlocker,
                                         .PlayButton = playButton,
                                         .UpdatePopupController = updatePopupController};
    landingRunner->Run(context, MakeLandingSteps());
}

}  // namespace vintral
