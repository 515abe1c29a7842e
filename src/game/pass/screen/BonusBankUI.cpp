/*
 * Shows how full the bonus bank is, or how to unlock it, depending on the points reached and on
 * premium. The controller finds the row under its container and hands it the pass; later refreshes
 * just rewrite the row from that pass.
 */
#include "game/pass/screen/BonusBankUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/pass/config/BattlePassThemeData.h"
#include "game/pass/model/BattlePass.h"
#include "game/pass/screen/PassThemeArt.h"

namespace vintral {

void BonusBankUI::Initialize(const std::shared_ptr<IBattlePass>& pass) {
    // A null pass, or one that is not a BattlePass, leaves this null, and UpdateUI then changes
    // nothing.
    currentPass = std::dynamic_pointer_cast<BattlePass>(pass);
    ApplyTheme();
    UpdateUI();
}

void BonusBankUI::ApplyTheme() {
    if (const BattlePassThemeData* theme = PassThemeVisuals(currentPass.get())) {
        ApplyThemeArt(caseImage, theme->bonusBankCaseImage);
    }
}

void BonusBankUI::UpdateUI() {
    if (!currentPass) return;
    const BattlePass& pass = *currentPass;
    // Reaching the last tier's points exactly already counts as complete.
    const bool complete = pass.CurrentXP() >= pass.LastTierXp();
    const bool premium = pass.IsPremiumPurchased();
    progressRoot->SetActive(complete);
    hintText->node.SetActive(true);
    if (!complete) {
        hintText->SetText(premium ? "Complete all stages to unlock the Safe Coins!"
                                  : "Activate the pass and complete all stages to unlock the Safe Coins!");
        return;
    }
    hintText->SetText(premium ? "Collect XP to fill the Safe! Claim the coins when the event ends!"
                              : "Collect XP to fill the Safe! Activate the premium pass and claim the coins when "
                                "the event ends!");
    const int most = pass.MaxBonusBankCoins();
    // A maximum below 1 gives an empty bar instead of a division by zero. With 150 of 600 coins
    // the bar stands at 0.25, and more coins than the maximum keep it at 1.
    coinBankFill->SetValue(most < 1 ? 0.0f : std::clamp(float(pass.BonusBankCoins()) / float(most), 0.0f, 1.0f));
    coinBankText->SetText(fmt::format("{0}/{1} Coins", pass.BonusBankCoins(), most));
}

void BonusBankController::Initialize(const std::shared_ptr<BattlePass>& bp) {
    _bp = bp;
    _bonusUI = _parentContainer ? _parentContainer->GetInChildren<BonusBankUI>(Inactive::Include) : Ref<BonusBankUI>();
    if (!_bonusUI) {
        Log::Error("BonusBankController: could not find BonusBankUI in foregroundContainer.");
        return;
    }
    _bonusUI->Initialize(bp);
}

void BonusBankController::Refresh() {
    // Looks for the row again if the earlier search found none, so a row added to the container
    // later is still picked up.
    if (!_bonusUI) Initialize(_bp);
    if (_bonusUI) _bonusUI->UpdateUI();
}

}  // namespace vintral
