/*
 * Opens and closes the general popups and sets what they need first. Plain ones go through
 * OpenWithBlackScreen; the no-ads, difficulty and out-of-lives popups have openings of their own,
 * so their methods raise the black screen themselves, before the popup. Closing needs no such
 * step, as PopUpBase::Close takes the screen down.
 */
#include "game/kit/Ui.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/general/NoAdsPopUp.h"
#include "game/popups/general/PausePopUp.h"
#include "game/popups/general/PreGamePopUp.h"
#include "game/popups/general/SettingsPopUp.h"
#include "game/popups/level/DifficultyLevelPopUp.h"
#include "game/popups/level/NewMechanicPopUp.h"
#include "game/popups/lives/OutOfLivesPopUp.h"

namespace vintral {
namespace {

constexpr float BlackScreenAlpha = 0.99f;

}  // namespace

void PopUpManager::OpenOrCloseSettingsPopUp(bool isOpen) {
    isOpen ? OpenWithBlackScreen(*settingsPopUp) : settingsPopUp->Close();
}

void PopUpManager::OpenOrClosePausePopUp(bool isOpen) {
    isOpen ? OpenWithBlackScreen(*pausePopUp) : pausePopUp->Close();
}

void PopUpManager::OpenOrClosePreGamePopUp(bool isOpen) {
    isOpen ? OpenWithBlackScreen(*preGamePopUp) : preGamePopUp->Close();
}

void PopUpManager::OpenOrCloseNoAdsPopUp(bool isOpen, bool inGameControl) {
    // Closing ignores inGameControl, which only the opening needs.
    if (!isOpen) return noAdsPopUp->Close();
    OpenBlackScreenWithAlphaValue(BlackScreenAlpha);
    noAdsPopUp->Open(inGameControl);
}

void PopUpManager::OpenDifficultyLevelPopUp(int index, Ref<DifficultyUiContent> difficultyUiContent) {
    OpenBlackScreenWithAlphaValue(BlackScreenAlpha);
    difficultyLevelPopUp->Open(index, difficultyUiContent);
}

void PopUpManager::OpenDifficultyIconOnly(int index, Ref<DifficultyUiContent> difficultyUiContent) {
    // Raises no black screen here, unlike the full popup above.
    difficultyLevelPopUp->OpenDifficultyIconOnly(index, difficultyUiContent);
}

void PopUpManager::OpenNewMechanicPopUpControl() {
    newMechanicPopUp->Control();
}

void PopUpManager::OpenOutOfLivesPopUp(std::string headerText, bool retryOutOfLives, bool fromFailPopUp) {
    // An open popup keeps its header and mode: a second request changes nothing.
    if (outOfLivesPopUp->IsOpen()) return;
    outOfLivesPopUp->headerTxt->SetText(std::move(headerText));
    anotherTimerState = true;
    OpenBlackScreenWithAlphaValue(BlackScreenAlpha);
    // Only the retry form is told whether it comes from the fail popup.
    retryOutOfLives ? outOfLivesPopUp->OpenForRetry(fromFailPopUp) : outOfLivesPopUp->Open();
}

void PopUpManager::SetAnotherTimerText(std::string timerText) {
    outOfLivesPopUp->timerTxt->SetText(std::move(timerText));
}

void PopUpManager::PressOutOfLivesPopUpOffer(bool isBundleOffer) {
    isBundleOffer ? outOfLivesPopUp->PressBundleOfferBtn() : outOfLivesPopUp->PressBattlePassOfferBtn();
}

void PopUpManager::OpenFakePopUpsForLagManager() {
    // Goes without the black screen: only the movements are wanted, so the board's input is left
    // alone here.
    newMechanicPopUp->FakeOpenForLagManager();
}

void PopUpManager::CloseFakePopUpsForLagManager() {
    newMechanicPopUp->FakeCloseForLagManager();
}

}  // namespace vintral
