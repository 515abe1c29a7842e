/*
 * Slides the awning and side curtains in, reveals the active cards one after another, and puts the
 * frame away again. Open and Close both stop the running slides and the reveal first, so either
 * can interrupt the other. The exit button keeps its own tween, so it can be set moving before
 * Open without being stopped by it.
 */
#include "game/economy/shop/CurtainParent.h"

#include "game/economy/shop/ShopObject.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {
namespace {

constexpr float ExitButtonY = -83;
constexpr float SecondsBetweenCards = 0.1f;

Tween Swinging(Tween slide) {
    return slide.Eased(Ease::InOutBack, 1);
}

}  // namespace

void CurtainParent::Open() {
    KillTweens();
    _curtainTweens = {Swinging(tween::AnchoredY(topCurtain, 0, 0.6f)),
                      Swinging(tween::AnchoredX(leftCurtain, 0, 0.85f)),
                      Swinging(tween::AnchoredX(rightCurtain, -SideWidth, 0.85f))};
    coinBar->Open();
    StartRoutine(RevealCards());
}

void CurtainParent::Close() {
    constexpr float Duration = 0.1f;
    KillTweens();
    _curtainTweens = {Swinging(tween::AnchoredY(topCurtain, TopClosedY, Duration)),
                      Swinging(tween::AnchoredX(leftCurtain, LeftClosedX, Duration)),
                      Swinging(tween::AnchoredX(rightCurtain, RightClosedX, Duration))};
    coinBar->Close();
    _exitButtonTween.Kill();
    // Back at 120, the button has its full way to slide again, down to -83.
    ui::RectOf(exitButton).SetAnchored(ExitButtonAway);
}

void CurtainParent::CloseOrOpenExitButton(bool isOpen) {
    _exitButtonTween.Kill();
    exitButton->SetActive(isOpen);
    if (isOpen) _exitButtonTween = Swinging(tween::AnchoredY(exitButton, ExitButtonY, 1));
}

void CurtainParent::KillTweens() {
    for (const Tween& slide : _curtainTweens) slide.Kill();
    StopAllRoutines();
}

Routine CurtainParent::RevealCards() {
    for (const Ref<ShopObject>& card : shopObjects) {
        // A hidden card is passed over without a wait, so three active cards open at about 0, 0.1
        // and 0.2 s wherever the hidden ones lie.
        if (!card->node.IsActive()) continue;
        card->Open();
        co_await Seconds(SecondsBetweenCards);
    }
}

}  // namespace vintral
