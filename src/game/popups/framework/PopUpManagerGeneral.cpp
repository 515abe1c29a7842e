#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void PopUpManager::OpenOrCloseSettingsPopUp(bool) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::OpenOrClosePausePopUp(bool) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::OpenOrClosePreGamePopUp(bool) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::OpenOrCloseNoAdsPopUp(bool, bool) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::OpenDifficultyLevelPopUp(int, Ref<DifficultyUiContent>) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::OpenDifficultyIconOnly(int, Ref<DifficultyUiContent>) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::OpenNewMechanicPopUpControl() {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::OpenOutOfLivesPopUp(std::string, bool, bool) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::SetAnotherTimerText(std::string) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::PressOutOfLivesPopUpOffer(bool) {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::OpenFakePopUpsForLagManager() {
    // TODO(popups): hand this on to the popup.
}

void PopUpManager::CloseFakePopUpsForLagManager() {
    // TODO(popups): hand this on to the popup.
}

}  // namespace vintral
