/*
 * Dresses the back of the ladder in a pass's theme art and sets how much of a tier's reached look
 * is filled. TierBackground::Initialize looks the pass up by id, gives its theme to ApplyTheme and
 * then sets the starting fill. The other three classes do no lookup and take the theme from their
 * caller.
 */
#include "game/pass/screen/TierBackground.h"

#include "engine/ui/Image.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/screen/PassThemeArt.h"

namespace vintral {

void TierBackground::Initialize(const std::string& passId, int tierIdx, int) {
    TierIndex = tierIdx;
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    const BattlePassPtr pass = manager ? manager->GetPass(passId) : nullptr;
    if (const BattlePassThemeData* theme = PassThemeVisuals(pass.get())) ApplyTheme(*theme);
    // Tier indices start at 0 and the last seen tier works as a count: at 3, tiers 0 to 2 start
    // full and tier 3 empty. Without a pass the row starts empty.
    SetFillAmount(pass && tierIdx < pass->LastSeenUnlockedTier ? 1.0f : 0.0f);
}

void TierBackground::SetFillAmount(float amount) {
    // Mask and rail get the same amount so that they advance together.
    if (unlockedBackgroundMaskImage) unlockedBackgroundMaskImage->fillAmount = amount;
    if (progressFillImage) progressFillImage->fillAmount = amount;
}

void TierBackground::ApplyTheme(const BattlePassThemeData& theme) {
    ApplyThemeArt(unlockedBackgroundImage, theme.unlockedTierBackground);
    ApplyThemeArt(lockedBackgroundImage, theme.lockedTierBackground);
    ApplyThemeArt(progressBarBgImage, theme.tierProgressBarBg);
    ApplyThemeArt(progressFillImage, theme.tierProgressBarFill);
    ApplyThemeArt(separatorImage, theme.tierSeparator);
}

void LabelRowBackground::ApplyTheme(const BattlePassThemeData& theme) {
    ApplyThemeArt(bgImage, theme.labelRowBg);
    ApplyThemeArt(progressBarBgImage, theme.labelRowProgressBarBg);
    ApplyThemeArt(progressBarFillImage, theme.labelRowProgressBarFill);
    ApplyThemeArt(separator, theme.labelRowSeparator);
}

void BackgroundSeperator::ApplyTheme(const BattlePassThemeData& theme) {
    ApplyThemeArt(seperatorImage, theme.bgSeperatorImage);
}

void LockedTierSeperator::ApplyTheme(const BattlePassThemeData& theme) {
    ApplyThemeArt(lockBgImage, theme.lockedTierSeparatorLockBg);
}

}  // namespace vintral
