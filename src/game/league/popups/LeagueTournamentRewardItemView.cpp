/*
 * Shows one league prize in a fixed box, and can lend a copy of its icon for a fly-away effect.
 * The static `Build` makes the box with an empty container in it, and the member `Build` fills
 * that container from a display item and can be called again to replace it. Only a good's icon is
 * remembered in `_iconInstance`, and that decides what `CreateOverlayCopy` has to copy.
 */
#include "game/league/popups/LeagueTournamentRewardItemView.h"

#include "engine/ui/RectTransform.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/rewards/RewardItemView.h"
#include "game/kit/Kit.h"
#include "game/league/records/LeagueRemoteConfig.h"
#include "game/league/view/RewardChestView.h"

namespace vintral {
namespace {

constexpr Vec2 ItemSize{230, 230};
/// Each prize stands a little larger than its icon is made.
constexpr float ItemScale = 1.3f;
constexpr float PointsHeight = 90;

}  // namespace

Ref<LeagueTournamentRewardItemView> LeagueTournamentRewardItemView::Build(Node& parent) {
    const kit::Widget box = kit::Box(parent, ItemSize, "rewardItem");
    return AssembleOn<LeagueTournamentRewardItemView>(box, [&](LeagueTournamentRewardItemView& self, Node&) {
        self.iconContainer = kit::Box(box, {}, "icon").At(0, 0);
    });
}

void LeagueTournamentRewardItemView::Build(const LeagueRewardDisplayItem& item) {
    if (!iconContainer) return;
    // The children are listed first, because destroying them changes the container that the loop
    // would otherwise be walking.
    const std::vector<Node*> old = iconContainer->Children();
    for (Node* child : old) child->DestroyNow();
    // Cleared before the branch, so an item refilled with league points does not go on offering
    // the good it showed before.
    _iconInstance = nullptr;
    Ref<Node> made;
    if (item.isLp) {
        const Ref<LeaguePointRewardView> points = LeaguePointRewardView::Build(*iconContainer, PointsHeight);
        points->SetAmount(item.lpAmount);
        made = points->node;
    } else {
        made = GoodPrefabManagerSO::GetGoodIconGameObject(static_cast<GoodType>(item.goodType), item.amount,
                                                          item.coinEquivalent, true, false);
        // With no icon for the good, the container stays empty and there is nothing to copy later.
        if (!made) return;
        made->SetParent(*iconContainer, false);
        _iconInstance = made;
    }
    // Runs for both kinds of prize, after they are parented, so the placement is relative to the
    // container. A points badge built at 90 stands at 117 with the scale of 1.3.
    ui::RectOf(*made).SetAnchored({0, 0});
    made->SetLocalEuler({0, 0, 0});
    made->SetLocalScale(ItemScale);
}

Ref<ui::RectTransform> LeagueTournamentRewardItemView::CreateOverlayCopy(Node& overlayRoot) const {
    const Ref<Node> copy = RewardItemView::CreateOverlayCopy(_iconInstance, overlayRoot);
    if (!copy) return nullptr;
    // Placed last, so a newer copy is drawn over those already in the overlay.
    copy->SetAsLastSibling();
    return copy->Get<ui::RectTransform>();
}

Ref<ui::RectTransform> LeagueTournamentRewardItemView::Rect() const {
    return node.Get<ui::RectTransform>();
}

}  // namespace vintral
