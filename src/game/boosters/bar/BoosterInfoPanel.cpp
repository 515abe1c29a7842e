/*
 * Fills, slides and fades the panel that explains the active booster, and passes its exit button
 * on to BoosterManager as a cancellation. Open and Close share Slide, which replaces whatever
 * movement is under way.
 */
#include "game/boosters/bar/BoosterInfoPanel.h"

#include "engine/ui/Image.h"
#include "game/boosters/BoosterManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"

namespace vintral {

void BoosterInfoPanel::Open(const std::string& txt, float txtSize, const std::string& headerText, Sprite icon) {
    node.SetActive(true);
    infoText->SetText(txt).SetFontSize(txtSize);
    headerTxt->SetText(headerText);
    iconImg->sprite = icon;
    Slide(OpenY, 1);
}

void BoosterInfoPanel::Close() {
    Slide(ClosedY, 0);
    _panelTween.OnComplete([this] { node.SetActive(false); });
}

void BoosterInfoPanel::Slide(float y, float alpha) {
    constexpr float Duration = 0.25f;
    // Without this, a Close still running would complete after a new Open and hide the panel.
    _panelTween.Kill();
    _fadeTween.Kill();
    _panelTween = tween::AnchoredY(rectTransform, y, Duration).Eased(Ease::InOutBack);
    _fadeTween = tween::Fade(canvasGroup, alpha, Duration).Eased(Ease::InOutSine);
}

void BoosterInfoPanel::ExtPressed() {
    BoosterManager& bar = *BoosterManager::Instance();
    if (bar.GetIsTutorialTime()) return HapticManager::Instance()->PlayWarning();
    HapticManager::Instance()->PlayRigid();
    // False means that the booster ends without spending a use.
    bar.DeactivateBooster(false);
}

}  // namespace vintral
