/*
 * Fills three reward tiers from the manager's config each time the popup opens, and on the first
 * close passes on to the rules panel. Both closing buttons end in LeadOnToRules, which the saved
 * seen mark turns into a no-op afterwards. Without a manager the popup still opens, with its texts
 * as they stand.
 */
#include "game/events/streak/ConsecutiveWinPopup.h"

#include "engine/ui/Text.h"
#include "game/events/streak/ConsecutiveWinInfoPanel.h"
#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {

void ConsecutiveWinPopup::Open() {
    if (const Ref<ConsecutiveWinManager> streak = ConsecutiveWinManager::Instance()) {
        const bool isShort = streak->Variant() == ConsecutiveWinManager::ShortStreakVariant;
        // The middle and last tiers depend on the variant: 1, 2, 3 wins for the short streak and
        // 1, 3, 5 otherwise. Both text lists are indexed alongside this array, so they must match
        // and hold no more than three entries.
        const int tiers[] = {1, isShort ? 2 : 3, isShort ? 3 : 5};
        for (int i = 0; i < Count(tierWinsTexts); ++i) {
            tierWinsTexts[i]->SetText(fmt::format("{} {}", tiers[i], tiers[i] == 1 ? "Win" : "Wins"));
            const auto rewards = streak->rewardConfig.GetRewards(tiers[i], streak->Variant());
            const auto needles = rewards.find(ConsecutiveWinRewardType::Magic_Needle);
            tierNeedlesTexts[i]->SetText(fmt::format("x{}", needles == rewards.end() ? 0 : needles->second));
        }
    }
    PopUpBase::Open();
}

void ConsecutiveWinPopup::ExitBtnPressed() {
    Close();
    LeadOnToRules();
}

void ConsecutiveWinPopup::ContinueBtnPressed() {
    Close();
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    LeadOnToRules();
}

// The first close shows the rules, and the introduction's sequence ends when they are hidden.
void ConsecutiveWinPopup::LeadOnToRules() {
    if (ConsecutiveWinManager::HasSeenEventPopup()) return;
    // The exchange empties the member, so the stored action is handed over a single time.
    consecutiveWinInfoPanel->Open(std::exchange(_onSequenceComplete, {}));
    ConsecutiveWinManager::SetHasSeenEventPopup(true);
}

void ConsecutiveWinPopup::InfoBtnPressed() {
    HapticManager::Instance()->PlaySoft();
    consecutiveWinInfoPanel->Open();
}

}  // namespace vintral
