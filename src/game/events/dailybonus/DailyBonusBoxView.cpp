/*
 * Moves one box through its stages: the intro, the lid sliding off, the reward popping up, and
 * back to closed. DailyBonusMainView decides when each stage runs; the box just starts tweens and
 * keeps the lid's resting pose and the current reward icon. Initialize has to come first, since
 * the other methods work on the lid and the pose it stores.
 */
#include "game/events/dailybonus/DailyBonusBoxView.h"

#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/events/dailybonus/DailyBonusRewardView.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

/// A state that has nothing to play is still waited for this long.
constexpr float ShortestState = 0.01f;

}  // namespace

void DailyBonusBoxView::Initialize(int index, std::function<void(int)> onClicked) {
    _index = index;
    _onClicked = std::move(onClicked);
    _lid = boxKapak->node;
    // The resting pose is read once, before a tween has moved the lid; ResetVisual and PlayOpenLid
    // both work from it.
    _lidStartPosition = ui::RectOf(*_lid).Anchored();
    _lidStartRotation = _lid->LocalEuler();
    button->onClick.Clear();
    button->onClick.Subscribe(this, &DailyBonusBoxView::OnClicked);
}

void DailyBonusBoxView::OnClicked() {
    if (_onClicked) _onClicked(_index);
}

void DailyBonusBoxView::SetInteractable(bool interactable) {
    button->interactable = interactable;
}

void DailyBonusBoxView::ResetVisual() {
    SetBoxColorInstant(colors::White);
    if (_lid) {
        // A tween still running would overwrite the pose restored below.
        tween::Kill(*_lid);
        ui::RectOf(*_lid).SetAnchored(_lidStartPosition);
        _lid->SetLocalEuler(_lidStartRotation);
    }
    DestroyRewardInstant();
    _animatorOff.Stop();
    if (boxAnimator) boxAnimator->SetEnabled(false);
}

void DailyBonusBoxView::SetBoxColorInstant(Color color) {
    for (const Ref<ui::Image>& part : {boxGovde, boxKapak}) {
        if (part) part->color = color;
    }
}

void DailyBonusBoxView::TweenBoxColor(Color color, float duration) {
    for (const Ref<ui::Image>& part : {boxGovde, boxKapak}) {
        if (part) tween::Tint(part, color, duration).Eased(Ease::Linear);
    }
}

// The offset is added to the resting position, while zRotation replaces the resting angle: a lid
// resting at (0, 25) with offset (120, 60) ends at (120, 85).
Tween DailyBonusBoxView::PlayOpenLid(Vec2 offset, float zRotation, float duration, Ease ease) {
    if (!_lid) return {};
    tween::Kill(*_lid);
    return tween::Sequence(this)
        .Append(tween::Anchored(*_lid, _lidStartPosition + offset, duration).Eased(ease))
        .Join(tween::LocalRotate(*_lid, {_lidStartRotation.x, _lidStartRotation.y, zRotation}, duration).Eased(ease));
}

void DailyBonusBoxView::SpawnReward(Ref<Node> icon, float startScale) {
    // A box holds one reward at most, so the earlier icon goes even when the new one is null.
    DestroyRewardInstant();
    if (!icon) return;
    ui::RectTransform& rect = ui::RectOf(*icon);
    icon->SetParent(rewardParent ? *rewardParent : node, false);
    rect.SetAnchors(ui::Center, ui::Center).SetPivot(ui::Center).SetAnchored(rewardSpawnPoint);
    icon->SetLocalScale(startScale);
    _rewardRect = icon;
    _rewardView = DailyBonusRewardView::Of(*icon);
}

void DailyBonusBoxView::PlayRewardPop(float up, float duration, float endScale, Ease ease) {
    if (!_rewardRect) return;
    Node& icon = *_rewardRect;
    tween::Kill(icon);
    // The rise is relative to the present height: an icon spawned at 25 with an up of 55 stops at
    // 80.
    tween::AnchoredY(icon, ui::RectOf(icon).Anchored().y + up, duration).Eased(ease);
    tween::Scale(icon, endScale, duration).Eased(ease);
}

void DailyBonusBoxView::PlayIntroAnimation() {
    if (!boxAnimator) return;
    boxAnimator->SetEnabled(true);
    boxAnimator->Play(IntroState);
    HapticManager::Instance()->PlaySoft();
    // A wait left over from an earlier intro would switch the animator off in the middle of this
    // one.
    _animatorOff.Stop();
    _animatorOff = StartRoutine(SwitchAnimatorOffWhenDone());
}

// The animator plays at its own pace, so the state's length is how long it takes.
Routine DailyBonusBoxView::SwitchAnimatorOffWhenDone() {
    co_await NextStep();
    const float length = boxAnimator->CurrentStateLength();
    // A length of zero or less becomes a wait of 0.01 seconds.
    co_await Seconds(length > 0 ? length : ShortestState);
    boxAnimator->SetEnabled(false);
}

void DailyBonusBoxView::DestroyRewardInstant() {
    if (_rewardRect) _rewardRect->Destroy();
    _rewardRect = {};
    _rewardView = {};
}

}  // namespace vintral
