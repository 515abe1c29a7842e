#include "game/kit/Ui.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/general/NoAdsPopUp.h"
#include "game/popups/level/NewMechanicPopUp.h"
#include "game/popups/lives/OutOfLivesPopUp.h"

namespace vintral {
namespace {

constexpr float BlackScreenAlpha = 0.99f;

}  // namespace

void PopUpManager::OpenOrCloseSettingsPopUp(bool) {
    // TODO(popups): once the menus are there.
}

void PopUpManager::OpenOrClosePausePopUp(bool) {
    // TODO(popups): once the menus are there.
}

void PopUpManager::OpenOrClosePreGamePopUp(bool) {
    // TODO(popups): once the menus are there.
}

void PopUpManager::OpenOrCloseNoAdsPopUp(bool isOpen, bool inGameControl) {
    if (!isOpen) return noAdsPopUp->Close();
    OpenBlackScreenWithAlphaValue(BlackScreenAlpha);
    noAdsPopUp->Open(inGameControl);
}

void PopUpManager::OpenDifficultyLevelPopUp(int, Ref<DifficultyUiContent>) {
    // TODO(popups): once the menus are there.
}

void PopUpManager::OpenDifficultyIconOnly(int, Ref<DifficultyUiContent>) {
    // TODO(popups): once the menus are there.
}

void PopUpManager::OpenNewMechanicPopUpControl() {
    newMechanicPopUp->Control();
}

void PopUpManager::OpenOutOfLivesPopUp(std::string headerText, bool retryOutOfLives, bool fromFailPopUp) {
    if (outOfLivesPopUp->IsOpen()) return;
    outOfLivesPopUp->headerTxt->SetText(std::move(headerText));
    anotherTimerState = true;
    OpenBlackScreenWithAlphaValue(BlackScreenAlpha);
    retryOutOfLives ? outOfLivesPopUp->OpenForRetry(fromFailPopUp) : outOfLivesPopUp->Open();
}

void PopUpManager::SetAnotherTimerText(std::string timerText) {
    outOfLivesPopUp->timerTxt->SetText(std::move(timerText));
}

void PopUpManager::PressOutOfLivesPopUpOffer(bool /*isBundleOffer*/) {
    // TODO(offers): turn the popup's slider to that card: PressBundleOfferBtn, or else PressBattlePassOfferBtn.
}

void PopUpManager::OpenFakePopUpsForLagManager() {
    newMechanicPopUp->FakeOpenForLagManager();
}

void PopUpManager::CloseFakePopUpsForLagManager() {
    newMechanicPopUp->FakeCloseForLagManager();
}

}  // namespace vintral
