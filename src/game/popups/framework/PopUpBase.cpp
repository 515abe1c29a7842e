#include "game/popups/framework/PopUpBase.h"

#include "engine/ui/Image.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Popup.h"
#include "game/kit/Ui.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float DimSeconds = 0.25f;
constexpr float DimAlpha = 0.97f;
constexpr float BumpHeight = 25;
constexpr float BumpSeconds = 0.1f;

}  // namespace

void PopUpBase::Wire(const kit::Popup& popup) {
    Wire(popup.Dim(), popup);
}

void PopUpBase::Wire(const kit::Widget& dim, const kit::Widget& panel) {
    blackScreen = dim.Alpha(0);
    panel.Into(canvasGroup, rectTransform);
    canvasGroup->alpha = 0;
    node.SetActive(false);
}

void PopUpBase::Open() {
    // It is closed once however often it was opened, as by the player and then by the landing.
    if (!std::exchange(_isOpen, true)) PopUpManager::Instance()->IncreaseActiveOpenPopUpCount();
    Appear();
}

void PopUpBase::Appear() {
    // Whichever opened last is the one that the player is dealing with.
    node.SetAsLastSibling();
    FadeIn();
    HapticManager::Instance()->PlaySoft();
    blackScreen->node.SetActive(true);
    _dimFade.Kill();
    _dimFade = tween::Fade(blackScreen, DimAlpha, DimSeconds).Eased(Ease::Linear);
}

void PopUpBase::Close() {
    if (!std::exchange(_isOpen, false)) return;
    PopUpManager::Instance()->DecreaseActiveOpenPopUpCount();
    PopUpManager::Instance()->CloseBlackScreen();
    HapticManager::Instance()->PlaySoft();
    Disappear(FadeSeconds);
}

void PopUpBase::Disappear(float seconds, Action onGone) {
    _dimFade.Kill();
    _dimFade = tween::Fade(blackScreen, 0, seconds).Eased(Ease::Linear);
    FadeOut(seconds).OnComplete([this, onGone] {
        node.SetActive(false);
        blackScreen->node.SetActive(false);
        if (onGone) onGone();
    });
}

void PopUpBase::CloseWithoutSetTouchHandler() {
    HapticManager::Instance()->PlaySoft();
    FadeOut(FadeSeconds);
}

void PopUpBase::FakeOpenForLagManager() {
    FadeIn();
}

void PopUpBase::FakeCloseForLagManager() {
    FadeOut(FadeSeconds);
}

void PopUpBase::FadeIn() {
    // A fade-out that is still running would hide the popup again, while it counts as open.
    _fade.Kill();
    node.SetActive(true);
    _fade = tween::Fade(canvasGroup, 1, FadeSeconds).Eased(Ease::Linear);
    canvasGroup->interactable = true;
    Bump();
}

Tween PopUpBase::FadeOut(float seconds) {
    _fade.Kill();
    _fade = tween::Fade(canvasGroup, 0, seconds).Eased(Ease::Linear).OnComplete([this] { node.SetActive(false); });
    // Or a second tap on a fading button would pay twice.
    canvasGroup->interactable = false;
    Bump();
    return _fade;
}

void PopUpBase::Bump() {
    tween::AnchoredY(rectTransform, BumpHeight, BumpSeconds).Eased(Ease::Linear).OnComplete([this] {
        tween::AnchoredY(rectTransform, 0, BumpSeconds).Eased(Ease::Linear);
    });
}

}  // namespace vintral
