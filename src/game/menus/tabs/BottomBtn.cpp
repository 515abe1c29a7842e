/*
 * Animates one tab between its open and closed look with four tweens at once: the picture's
 * height, its scale, the caption and the tab's minimum width. Build sets either look directly,
 * without animation. Open and Close first kill whatever the other left running, so they can
 * interrupt each other. The indicator plate is not part of this and is switched separately by the
 * bar.
 */
#include "game/menus/tabs/BottomBtn.h"

#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/tabs/BadgeNotificationComponent.h"

namespace vintral {
namespace {

constexpr float MoveSeconds = 0.1f;

}  // namespace

Ref<BottomBtn> BottomBtn::Build(Node& parent, std::string name, const char* icon, std::string label, bool isOpen) {
    const kit::Widget tab = kit::Tab(parent, std::move(name), icon, std::move(label), {300, 230}).Flexible();
    return AssembleOn<BottomBtn>(tab, [&](BottomBtn& self, Node&) {
        tab->Get<ui::Button>()->pressedScale = 1;
        self.indicator = tab["plate"];
        self.indicator->SetActive(isOpen);
        self.button = tab["icon"].Size({156, 156}).At(0, isOpen ? self.openAnchorPosY : self.closeAnchorPosY);
        self.button->SetLocalScale(isOpen ? self.openScaleValue : self.closeScaleValue);
        self.text = tab["caption"].Alpha(isOpen ? 1 : 0);
        // The caption's node is active in both looks and is hidden by its alpha alone, so Open and
        // Close need only fade it.
        self.text->node.SetActive(true);
        self.badgeNotificationComponent = BadgeNotificationComponent::Build(*self.button, 68);
        // In the narrowest window the tabs stand close: the badge keeps over its own picture, off the next tab.
        kit::Widget(self.badgeNotificationComponent).At(ui::TopRight, {-24, -14});
        self.parentLayoutElement = tab->Get<ui::LayoutElement>();
        self.parentLayoutElement->minSize.x = isOpen ? self.openMinWidth : self.closeMinWidth;
    });
}

void BottomBtn::Open() {
    HapticManager::Instance()->PlaySoft();
    // An Open cut off during its last steps can leave the caption a little over full size, and
    // Close does not reset that.
    text->node.SetLocalScale(1);
    KillTweens();
    // The picture grows past its goal to 1.15, then settles at 1.1, in 0.25 seconds altogether.
    _tweenScale = tween::Sequence(this)
                      .Append(tween::Scale(button, openScaleValue + 0.05f, 0.15f).Eased(Ease::InOutBack, 1))
                      .Append(tween::Scale(button, openScaleValue, MoveSeconds).Eased(Ease::InOutBack, 1));
    _tween = tween::AnchoredY(button, openAnchorPosY, MoveSeconds).Eased(Ease::InOutSine);
    // The caption waits 0.1 seconds for the picture to rise and the tab to widen. It is fully
    // visible at 0.2, swells to 1.05 and is back at 1 by 0.4.
    _tweenTxt = tween::Sequence(this)
                    .AppendInterval(MoveSeconds)
                    .Append(tween::Fade(text, 1, MoveSeconds))
                    .Append(tween::Scale(text, 1.05f, MoveSeconds).Eased(Ease::InOutSine))
                    .Append(tween::Scale(text, 1, MoveSeconds).Eased(Ease::InOutSine));
    _tweenLayout = Widen(openMinWidth);
}

void BottomBtn::Close() {
    KillTweens();
    _tween = tween::AnchoredY(button, closeAnchorPosY, MoveSeconds).Eased(Ease::InOutSine);
    _tweenTxt = tween::Fade(text, 0, MoveSeconds);
    _tweenScale = tween::Scale(button, closeScaleValue, MoveSeconds).Eased(Ease::InOutSine);
    _tweenLayout = Widen(closeMinWidth);
}

Tween BottomBtn::Widen(float minWidth) {
    const auto setWidth = [this](float width) {
        // The layout is marked stale at every step, so that the tabs are laid out again as the
        // width changes.
        parentLayoutElement->minSize.x = width;
        ui::MarkLayoutStale(node);
    };
    // Starts from the present width, not from a fixed end, so a reversal does not jump: a Close at
    // 175 goes from 175 to 100.
    return tween::Float(this, parentLayoutElement->minSize.x, minWidth, MoveSeconds, setWidth).Eased(Ease::InOutSine);
}

void BottomBtn::KillTweens() {
    for (const Tween& running : {_tween, _tweenTxt, _tweenScale, _tweenLayout}) running.Kill();
}

void BottomBtn::SetIndicatorActive(bool active) {
    indicator->SetActive(active);
}

void BottomBtn::SetNotification(const std::string& notificationText) {
    badgeNotificationComponent->Set(notificationText);
}

}  // namespace vintral
