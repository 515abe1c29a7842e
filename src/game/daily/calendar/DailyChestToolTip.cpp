/*
 * Fills the bubble with the icons of a chest's goods, scales it open, and closes it after a time
 * or at the next interaction. Close is where these ways out end: it stops the tweens, drops the
 * watch and hides the root.
 */
#include "game/daily/calendar/DailyChestToolTip.h"

#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/foundation/helpers/InteractionWatcher.h"
#include "game/kit/Kit.h"

namespace vintral {

void DailyChestToolTip::Show(const std::vector<RewardEntry>& rewards) {
    Fill(rewards);
    _open.Kill();
    _autoClose.Kill();
    InteractionWatcher::CancelInteractionWatch(this);
    root->SetActive(false);
    Open();
    InteractionWatcher::StartInteractionWatch(this, [this] { Close(); });
}

void DailyChestToolTip::Fill(const std::vector<RewardEntry>& rewards) {
    iconContainer->DestroyChildren();
    for (const RewardEntry& reward : rewards) {
        const Ref<Node> icon = GoodPrefabManagerSO::GetGoodIconGameObject(
            static_cast<GoodType>(reward.goodType), reward.amount, reward.coinEquivalent, false, false);
        // A good without an icon is left out, and no empty cell is made for it.
        if (!icon) continue;
        // The icons are drawn large; each sits in a cell of the bubble's size.
        Node& cell = kit::Box(*iconContainer, Vec2(IconSize), "reward");
        icon->SetParent(cell, false);
        // Scaled by the ratio of the two sizes: an icon drawn at 300 would get 0.5.
        icon->SetLocalScale(IconSize / GoodPrefabManagerSO::IconSize);
        ui::RectOf(*icon).SetAnchored({});
    }
}

void DailyChestToolTip::Open() {
    root->SetActive(true);
    root->SetLocalScale(0.0f);
    _open = tween::Scale(*root, 1.0f, OpenSeconds).Eased(Ease::OutBack).OnComplete([this] {
        // _autoClose holds the delay and then the shrinking, so killing it stops whichever is
        // running. The delay is unscaled and passes even while game time stands still.
        _autoClose =
            tween::DelayedCall(this, ShownSeconds, [this] {
                _autoClose =
                    tween::Scale(*root, 0.0f, CloseSeconds).Eased(Ease::InBack).OnComplete([this] { Close(); });
            }).Unscaled();
    });
}

void DailyChestToolTip::Close() {
    _open.Kill();
    _autoClose.Kill();
    InteractionWatcher::CancelInteractionWatch(this);
    root->SetActive(false);
}

bool DailyChestToolTip::IsVisible() const {
    return root && root->ActiveSelf();
}

}  // namespace vintral
