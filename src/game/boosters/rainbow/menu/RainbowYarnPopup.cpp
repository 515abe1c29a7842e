/*
 * Fills in the progress towards the rainbow yarn each time the popup opens, and leads to the info
 * panel on request or after the first exit.
 */
#include "game/boosters/rainbow/menu/RainbowYarnPopup.h"

#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/menu/RainbowYarnInfoPanel.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"

namespace vintral::RainbowYarnSystem {

void RainbowYarnPopup::Open() {
    RainbowYarnManager& yarn = *RainbowYarnManager::Instance();
    const bool isArmed = yarn.IsRainbowYarnRewardActive();
    activatedText->SetActive(isArmed);
    countingText->SetActive(!isArmed);

    const int wins = *RainbowYarnManager::TotalWinCount;
    progressBarText->SetText(fmt::format("{}/{}", wins, yarn.Threshold()));
    // A threshold of 0 divides by 1 instead. With 7 wins of 5 the share of 1.4 is clamped to a
    // full bar.
    const float share = static_cast<float>(wins) / static_cast<float>(std::max(yarn.Threshold(), 1));
    progressBarFillImage->SetValue(std::clamp(share, 0.0f, 1.0f));
    PopUpBase::Open();
}

void RainbowYarnPopup::Close() {
    OnClosed.Raise();
    PopUpBase::Close();
}

void RainbowYarnPopup::ExitBtnPressed() {
    Close();
    // The exchange sets the flag and gives its old value, so only the first exit goes on to open
    // the panel and save.
    if (std::exchange(*RainbowYarnManager::HasSeenPopup, true)) return;
    rainbowYarnInfoPanel->Open();
    RainbowYarnManager::Instance()->SavePlayerData();
}

void RainbowYarnPopup::InfoBtnPressed() {
    HapticManager::Instance()->PlaySoft();
    rainbowYarnInfoPanel->Open();
}

}  // namespace vintral::RainbowYarnSystem
