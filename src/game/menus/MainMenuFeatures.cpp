// What the home screen tells the live features as it opens and closes. The order matters.

#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/menu/RainbowYarnLockedUIController.h"
#include "game/boosters/rainbow/menu/RainbowYarnMainMenuUIController.h"
#include "game/boosters/timed/FreeBoosterMainMenuUIController.h"
#include "game/collection/CollectionScreens.h"
#include "game/landing/LandingStepList.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/menus/MainMenu.h"
#include "game/menus/tabs/BottomMenu.h"

namespace vintral {

void MainMenu::ApplyDeferredFailures() {
    // TODO(races): clear SkyRaceManager's WillFailOnNextStart; if it was set and a race runs, LevelFail(false).
    if (const auto yarn = RainbowYarnSystem::RainbowYarnManager::Instance(); yarn && yarn->WillFailOnNextStart()) {
        yarn->SetWillFailOnNextStart(false);
        yarn->OnLevelFailed();
    }
}

void MainMenu::OpenFeatures() {
    // TODO(races): Open skyRaceMainButtonController, skyRaceLockedUIController.
    rainbowYarnMainMenuUIController->Open();
    rainbowYarnLockedUIController->Open();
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
    rainbowYarnMainMenuUIController->Close();
    rainbowYarnLockedUIController->Close();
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
    const Ref<BottomMenu> tabs = BottomMenu::Instance();
    const auto collection = CollectionSystem::CollectionScreens::Instance();
    const MainMenuLandingContext context{
        .MainMenu = this,
        .MainCanvasUIBlocker = mainCanvasUIBlocker,
        .PlayButton = playButton,
        .UpdatePopupController = updatePopupController,
        .RainbowYarn = rainbowYarnMainMenuUIController,
        .CollectionsPanel = tabs ? tabs->collectionsPanel : nullptr,
        .CollectionStartedPopup = collection ? collection->startedPopup : nullptr,
        .CollectionRoundCompletionPopup = collection ? collection->roundCompletionPopup : nullptr,
        .CollectionEndedPopup = collection ? collection->endedPopup : nullptr,
        .CollectionsButtonTutorial = tabs ? tabs->collectionsTutorial : nullptr};
    landingRunner->Run(context, MakeLandingSteps());
}

}  // namespace vintral
