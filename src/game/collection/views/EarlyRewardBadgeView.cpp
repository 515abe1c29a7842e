/*
 * Shows a tag with its own countdown, and raises OnExpired when that runs out. Hiding by hand
 * raises nothing.
 */
#include "game/collection/views/EarlyRewardBadgeView.h"

#include "game/collection/views/CountdownLabel.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<EarlyRewardBadgeView> EarlyRewardBadgeView::Build(Node& parent) {
    const kit::Widget tag = kit::Tag(parent, "Early Bonus", kit::Orange, {260, 68}).Hidden();
    return AssembleOn<EarlyRewardBadgeView>(tag, [&](EarlyRewardBadgeView& self, Node& root) {
        self.countdown = root.Add<CountdownLabel>(kit::TimerTag(tag, {}, {230, 64}).At(ui::Right, {120, 0}), "");
    });
}

void EarlyRewardBadgeView::Show(int remainingSeconds) {
    if (remainingSeconds < 1) return Hide();
    // Comes before the countdown is started, which runs only on an active node.
    node.SetActive(true);
    countdown->StartTimerLoop(remainingSeconds, [this] {
        // Hidden first, so that a listener may show the tag again.
        Hide();
        OnExpired.Raise();
    });
}

}  // namespace vintral::CollectionSystem
