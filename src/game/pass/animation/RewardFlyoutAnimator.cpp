/*
 * Shows claimed rewards as small pictures that rise and fade. Claims arrive through the reward
 * service's event, and each takes a fly-out from a pool that OnStart fills and gives it back when
 * its fade ends.
 */
#include "game/pass/animation/RewardFlyoutAnimator.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/kit/Widget.h"
#include "game/pass/model/RewardData.h"
#include "game/pass/rewards/BattlePassRewardService.h"

namespace vintral {
namespace {

/// The fade starts a quarter of the way through the rise.
constexpr float FadeDelayShare = 0.25f;

}  // namespace

void RewardFlyout::Setup(Sprite icon, const std::string& text) {
    _iconImage->sprite = icon;
    _countText->SetText(text);
    // An empty amount hides the label, and the next use with text brings it back.
    _countText->node.SetActive(!text.empty());
}

void RewardFlyoutAnimator::OnStart() {
    if (!_flyoutPrefab || !_canvasRect) return;
    for (int i = 0; i < _poolSize; ++i) {
        const Ref<RewardFlyout> flyout = _flyoutPrefab(*_canvasRect);
        flyout->node.SetActive(false);
        _pool.push_back(flyout);
    }
}

void RewardFlyoutAnimator::OnEnable() {
    BattlePassRewardService::OnRewardClaimed.Subscribe(this, &RewardFlyoutAnimator::HandleReward);
}

// Mirrors OnEnable, so a disabled animator no longer hears of claims through the service's static
// event.
void RewardFlyoutAnimator::OnDisable() {
    BattlePassRewardService::OnRewardClaimed.Unsubscribe(this, &RewardFlyoutAnimator::HandleReward);
}

void RewardFlyoutAnimator::HandleReward(const std::string&, const Ref<Node>& originRect, const RewardData& reward,
                                        float offsetX) {
    if (!originRect) return;
    Animate(originRect, kit::Picture(reward.Icon()).sprite, reward.QuantityText(), offsetX);
}

void RewardFlyoutAnimator::Animate(const Ref<Node>& originRect, Sprite icon, const std::string& text, float offsetX) {
    // Fly-outs destroyed since they were pooled are dropped here, before one can be taken out and
    // used.
    std::erase_if(_pool, [](const Ref<RewardFlyout>& flyout) { return !flyout; });
    if (_pool.empty()) {
        Log::Warning("[RewardFlyoutAnimator] Pool exhausted – consider increasing pool size.");
        // The pool does not grow: when all the fly-outs are in the air, this one is simply not
        // shown.
        return;
    }
    if (!originRect || !_canvasRect) return;
    const Ref<RewardFlyout> flyout = _pool.front();
    _pool.pop_front();
    flyout->Setup(icon, text);
    Node& node = flyout->node;
    node.SetActive(true);
    // The fly-out is placed in the origin's own space, then moved to the canvas with its world
    // position kept. That way it starts at the slot but no longer depends on it.
    node.SetParent(*originRect, false);
    node.SetLocalPosition({offsetX, 0, 0});
    node.SetParent(*_canvasRect, true);
    node.SetAsLastSibling();
    ui::CanvasGroup& group = node.GetOrAdd<ui::CanvasGroup>();
    // The previous flight left the alpha at 0.
    group.alpha = 1;
    // Read after the move to the canvas, since the anchored position is relative to the parent.
    const float top = ui::RectOf(node).Anchored().y + _moveDistance;
    tween::AnchoredY(node, top, _duration).Eased(_ease).OwnedBy(this);
    tween::Fade(Ref<ui::CanvasGroup>(group), 0, _duration)
        .Eased(_ease)
        .Delayed(_duration * FadeDelayShare)
        .OwnedBy(this)
        .OnComplete([this, flyout] {
            if (!flyout) return;
            flyout->node.SetActive(false);
            _pool.push_back(flyout);
        });
}

}  // namespace vintral
