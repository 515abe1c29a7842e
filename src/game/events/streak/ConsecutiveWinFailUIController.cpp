/*
 * Shows the bar of the streak that was just lost and has it run back to empty, starting from the
 * win count stored before the reset. Without a streak to show, the panel is switched off and the
 * bar stays untouched.
 */
#include "game/events/streak/ConsecutiveWinFailUIController.h"

#include "engine/ui/CanvasGroup.h"
#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/kit/Ui.h"

namespace vintral {

void ConsecutiveWinFailUIController::InitializeUI() {
    const Ref<ConsecutiveWinManager> streak = ConsecutiveWinManager::Instance();
    const bool shown = streak && streak->ShouldShowSystem();
    panel->node.SetActive(shown);
    if (!shown) return;
    bar.Configure(*streak);
    const int lost = *ConsecutiveWinManager::LastWinCountBeforeReset;
    panel->alpha = 1;
    bar.SetFill(lost);
    bar.ShowIcons(lost);
    bar.SetStages(lost);
    bar.RunBackwards(this, lost);
}

void ConsecutiveWinFailUIController::FadeWithScreen(float alpha, float seconds) {
    // A fade still running on the panel would set alpha against the new one, so it ends first.
    tween::Kill(panel);
    tween::Fade(panel, alpha, seconds).Eased(Ease::InOutSine);
}

}  // namespace vintral
