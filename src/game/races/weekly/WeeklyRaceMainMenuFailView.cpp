/*
 * Plays the lost-stage screen as one tween sequence: a fade, a bounce of the panel, then input.
 * Open and Close are guarded by `_isOpen`, so repeated calls do nothing, and each missing
 * reference just drops its part of the sequence.
 */
#include "game/races/weekly/WeeklyRaceMainMenuFailView.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {

void WeeklyRaceMainMenuFailView::OnCreate() {
    if (fullScreenButton) fullScreenButton->onClick.Subscribe(this, &WeeklyRaceMainMenuFailView::OnFullScreenClicked);
}

// The sequence's last callback uses this view, so it must not outlive it.
void WeeklyRaceMainMenuFailView::OnDestroy() {
    if (fullScreenButton) fullScreenButton->onClick.Unsubscribe(this);
    _openTween.Kill();
}

void WeeklyRaceMainMenuFailView::Open() {
    if (_isOpen) return;
    _isOpen = true;
    node.SetActive(true);
    _openTween.Kill();
    if (rootCanvasGroup) {
        rootCanvasGroup->alpha = 0;
        rootCanvasGroup->interactable = false;
        rootCanvasGroup->blocksInput = false;
    }
    // A sequence killed halfway through the bounce can leave the panel scaled, so each opening
    // starts from 1.
    if (mainPanel) mainPanel->SetLocalScale(1);
    _openTween = tween::Sequence(this);
    if (rootCanvasGroup) {
        // The sound and haptic come when the fade ends, just before the bounce; without a canvas
        // group they are skipped.
        _openTween.Append(tween::Fade(rootCanvasGroup, 1, fadeInDuration).Eased(Ease::Linear).OnComplete([] {
            HapticManager::Instance()->PlaySoft();
            AudioManager::Instance()->PlaySound(SoundName::Fail);
        }));
    } else {
        _openTween.AppendInterval(fadeInDuration);
    }
    if (mainPanel) {
        _openTween.Append(tween::Scale(*mainPanel, scaleTarget, scaleUpDuration).Eased(scaleUpEase));
        _openTween.Append(tween::Scale(*mainPanel, 1, scaleDownDuration).Eased(scaleDownEase));
    }
    // With the default durations, input opens after 0.25 + 0.18 + 0.16 = 0.59.
    _openTween.OnComplete([this] {
        if (!rootCanvasGroup) return;
        rootCanvasGroup->interactable = true;
        rootCanvasGroup->blocksInput = true;
    });
}

void WeeklyRaceMainMenuFailView::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    // Killed before input is turned off, so that its completion cannot turn it on again.
    _openTween.Kill();
    if (rootCanvasGroup) {
        rootCanvasGroup->interactable = false;
        rootCanvasGroup->blocksInput = false;
    }
    node.SetActive(false);
}

void WeeklyRaceMainMenuFailView::OnFullScreenClicked() {
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    HapticManager::Instance()->PlaySoft();
    Close();
    OpenStagePopup();
}

}  // namespace vintral
