/*
 * Moves a button between a target off the column and its slot. Open and Close start a slide, whose
 * end reparents the button to its target and then updates the flags. SetEnabled works alongside
 * them, using those flags to tell whether the button still has to be put in place.
 */
#include "game/menus/columns/MainMenuColumnButtonBase.h"

#include "game/kit/Kit.h"

namespace vintral {

kit::Widget MainMenuColumnButtonBase::BuildFace(Node& parent, std::string name, const kit::Picture& icon,
                                                std::string caption, Color color) {
    const kit::Widget face = kit::RoundButton(parent, std::move(name), icon, color, 170).At(ui::Left, {-400, 0});
    kit::Pill(face, std::move(caption), {}, CaptionPillSize).Named("caption").Marker().At(ui::Bottom, {0, -12});
    return face;
}

ui::RectTransform& MainMenuColumnButtonBase::Rect() const {
    return ui::RectOf(node);
}

void MainMenuColumnButtonBase::SetTargets(Ref<Node> openTarget, Ref<Node> closeTarget) {
    _openTarget = openTarget;
    _closeTarget = closeTarget;
    // The target's parent is the slot's row, which is switched off with the button so that it
    // leaves no gap.
    _openTargetParent = openTarget ? openTarget->Parent() : nullptr;
}

void MainMenuColumnButtonBase::Open() {
    _shouldBeVisible = true;
    const bool isWanted = IsUIActive();
    if (_openTargetParent) _openTargetParent->SetActive(isWanted);
    if (!isWanted) return;
    _isPlayingOpenAnimation = true;
    AnimateToTarget(_closeTarget, _openTarget, [this] { OnOpenComplete(); });
}

void MainMenuColumnButtonBase::Close() {
    _shouldBeVisible = false;
    if (IsUIActive()) AnimateToTarget(_openTarget, _closeTarget, [this] { OnCloseComplete(); });
}

void MainMenuColumnButtonBase::OnOpenComplete() {
    _isVisible = true;
    _isPlayingOpenAnimation = false;
}

void MainMenuColumnButtonBase::OnCloseComplete() {
    _isVisible = false;
    _isPlayingOpenAnimation = false;
}

void MainMenuColumnButtonBase::SetEnabled(bool isEnabled) {
    if (_openTargetParent) _openTargetParent->SetActive(isEnabled);
    node.SetActive(isEnabled);
    // Nothing is left to place when the button is being hidden, has already arrived, belongs to a
    // closed menu or is still sliding in.
    if (!isEnabled || _isVisible || !_shouldBeVisible || _isPlayingOpenAnimation) return;
    _move.Kill();
    // This shares _move with the slides, so a slide that starts first cancels the snap.
    _move = tween::DelayedCall(this, 0, [this] {
                SnapToTarget(_openTarget);
                OnOpenComplete();
            }).Unscaled();
}

void MainMenuColumnButtonBase::SnapToTarget(Ref<Node> target) {
    if (!target) return;
    node.SetParent(target);
    node.SetPosition(target->Position());
}

void MainMenuColumnButtonBase::AnimateToTarget(Ref<Node> from, Ref<Node> to, Action onComplete) {
    // Without both ends nothing moves and onComplete isn't called.
    if (!from || !to) return;
    // The target is read at every step: rows shift while other buttons come and go.
    const auto move = [this, to, start = from->Position()](float progress) {
        // At progress 0.5, a start of 100 and a target at 300 give 200; if the target shifts to
        // 340, the same progress gives 220.
        node.SetPosition(start + (to->Position() - start) * progress);
    };
    _move.Kill();
    _move = tween::Float(this, 0, 1, 1, move).Eased(Ease::InOutBack).OnComplete([this, to, onComplete] {
        // The snap comes first, so onComplete finds the button already under its target.
        SnapToTarget(to);
        if (onComplete) onComplete();
    });
}

}  // namespace vintral
