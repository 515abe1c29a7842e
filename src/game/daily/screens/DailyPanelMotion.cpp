/*
 * Fades a screen's panel and its black backing in and out, with a short bob as the panel arrives.
 * The struct holds references and no progress of its own, and each reference is tested, so a
 * screen may leave some out. The fades and the bob belong to the caller's owner, while the call
 * that switches the panel off belongs to the panel.
 */
#include "game/daily/screens/DailyPanelMotion.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float FadeInSeconds = 0.15f;
constexpr float BlackFadeSeconds = 0.25f;
constexpr float FadeOutSeconds = 0.15f;
constexpr float BobHeight = 25;
constexpr float BobSeconds = 0.1f;

}  // namespace

void DailyPanelMotion::Reset() const {
    if (panel) panel->SetActive(false);
    if (canvasGroup) canvasGroup->alpha = 0;
    if (blackScreen) {
        blackScreen->color.a = 0;
        blackScreen->node.SetActive(false);
    }
}

void DailyPanelMotion::Open(Owner owner, float restingHeight, float blackAlpha) const {
    // A screen opened again while it fades out would otherwise be hidden by the end of that fade, and stay open
    // with nothing to show or tap.
    for (const Owner fading : {Owner(panel), Owner(canvasGroup), Owner(blackScreen)}) {
        if (fading.IsSet()) tween::Kill(fading);
    }
    if (panel) panel->SetActive(true);
    if (canvasGroup) tween::Fade(canvasGroup, 1, FadeInSeconds).Eased(Ease::Linear).OwnedBy(owner);
    if (blackScreen) {
        blackScreen->node.SetActive(true);
        tween::Fade(blackScreen, blackAlpha, BlackFadeSeconds).Eased(Ease::Linear).OwnedBy(owner);
    }
    if (!rectTransform) return;
    // The panel jumps to its resting height first, then bobs: from a rest of 247 it climbs to 272
    // and is back at 247 after 0.2 seconds.
    rectTransform->SetAnchoredY(restingHeight);
    tween::Sequence(owner)
        .Append(tween::AnchoredY(rectTransform, restingHeight + BobHeight, BobSeconds).Eased(Ease::Linear))
        .Append(tween::AnchoredY(rectTransform, restingHeight, BobSeconds).Eased(Ease::Linear));
}

void DailyPanelMotion::Close(Owner owner) const {
    if (canvasGroup) tween::Fade(canvasGroup, 0, FadeOutSeconds).Eased(Ease::Linear).OwnedBy(owner);
    if (blackScreen) {
        const Ref<ui::Graphic> black = blackScreen;
        tween::Fade(black, 0, FadeOutSeconds).Eased(Ease::Linear).OwnedBy(owner).OnComplete([black] {
            if (black) black->node.SetActive(false);
        });
    }
    const Ref<Node> hidden = panel;
    // Timed to the length of the fade, since switching the panel off sooner would cut it short.
    tween::DelayedCall(panel, FadeOutSeconds, [hidden] {
        if (hidden) hidden->SetActive(false);
    });
}

}  // namespace vintral::DailyPuzzleSystem
