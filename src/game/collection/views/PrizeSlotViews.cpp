/*
 * Builds the two prize cells that are not plain goods: a trio of boosters with an amount, and a
 * badge that can be tapped. Build makes the nodes, and Set fills them afterwards.
 */
#include "game/collection/views/PrizeSlotViews.h"

#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<TripleBoosterRewardView> TripleBoosterRewardView::Build(Node& parent, float size) {
    const kit::Widget cell = kit::Box(parent, Vec2(size), "triple");
    return AssembleOn<TripleBoosterRewardView>(cell, [&](TripleBoosterRewardView& self, Node&) {
        // Sizes and offsets are fractions of the cell, so the group scales as one: at 150, this
        // icon is 87 wide and sits 36 up.
        kit::Icon(cell, "bobbins_up", size * 0.58f).At(0, size * 0.24f);
        kit::Icon(cell, "scissors", size * 0.58f).At(-size * 0.22f, -size * 0.03f).Turned(12);
        kit::Icon(cell, "shuffle", size * 0.52f).At(size * 0.23f, -size * 0.05f);
        self.amountText = kit::Label(cell, {}, size * 0.29f).At(ui::Bottom, {0, size * 0.12f}).Outlined(kit::Ink);
    });
}

Ref<BadgeRewardView> BadgeRewardView::Build(Node& parent, float size) {
    const kit::Widget icon = kit::Icon(parent, {}, size).AsButton("badgeButton").Shining();
    return AssembleOn<BadgeRewardView>(icon, [&](BadgeRewardView& self, Node&) {
        // The id is read at the tap, not here, so it is the one last given to Set.
        self.badgeImage = icon.OnClick(self, [&self] { OnBadgeRewardClicked.Raise(self._badgeId); });
    });
}

void BadgeRewardView::Set(std::string badgeId, Sprite sprite) {
    _badgeId = std::move(badgeId);
    badgeImage->sprite = sprite;
}

}  // namespace vintral::CollectionSystem
