/*
 * Turns a ring over a dimmed screen while a purchase runs. Open starts the turning and leaves the
 * rest to PopUpBase, while Close itself lowers the popup count and ends the purchasing flag.
 */
#include "game/economy/purchasing/WaitingCircle.h"

#include "game/kit/Kit.h"
#include "game/levels/order/LevelManager.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr float SecondsPerTurn = 2;
constexpr float FadeOutSeconds = 0.05f;

}  // namespace

Ref<WaitingCircle> WaitingCircle::Build(Node& parent) {
    return Assemble<WaitingCircle>(parent, "WaitingCircle", [](WaitingCircle& self, Node& root) {
        const kit::Widget dim = kit::Dim(root);
        const kit::Widget panel = kit::Box(root, Vec2(300), "panel");
        self.circleImg = kit::Icon(panel, "spinner", 300);
        kit::Icon(panel, "yarn_ball", 160);
        self.Wire(dim, panel);
    });
}

void WaitingCircle::Open() {
    if (_isOpen) return;
    _rotateTween.Kill();
    // Each loop adds a full turn at even speed, 180 degrees a second, so the restart does not
    // show.
    _rotateTween =
        tween::LocalRotate(circleImg, {0, 0, -360}, SecondsPerTurn).Relative().Eased(Ease::Linear).Loops(Forever);
    PopUpBase::Open();
}

void WaitingCircle::Close() {
    // A second Close stops here, so the count falls once for each opening.
    if (!std::exchange(_isOpen, false)) return;
    // Lowered before the fade, so a caller checking for open popups right afterwards does not find
    // this one.
    PopUpManager::Instance()->DecreaseActiveOpenPopUpCount();
    _rotateTween.Kill();
    // BuyProduct raised this flag.
    if (const auto level = LevelManager::Instance()) level->isPurchasing = false;
    Disappear(FadeOutSeconds);
}

}  // namespace vintral
