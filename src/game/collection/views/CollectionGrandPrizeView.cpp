/*
 * Lays out the prizes in one row, with the early ones after a plus sign. Set rebuilds the row and
 * remembers the plus and the early slots, so that ClearEarlyComplete can later remove just those.
 */
#include "game/collection/views/CollectionGrandPrizeView.h"

#include "game/collection/views/CollectionWidgets.h"
#include "game/collection/views/PrizeSlotViews.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {
namespace {

constexpr float LargestSlot = 150;
constexpr float PlusSize = 56;
constexpr float Spacing = 8;

}  // namespace

Ref<CollectionGrandPrizeView> CollectionGrandPrizeView::Build(Node& parent, float maxWidth) {
    auto& view = kit::Row(parent, Spacing)->Add<CollectionGrandPrizeView>();
    view._maxWidth = maxWidth;
    return view;
}

void CollectionGrandPrizeView::Set(const GrandPrizeDisplayModel& model) {
    Clear();
    // At least 1, because the next line divides by it.
    const int slots = std::max(Count(model.grandPrizeSlots) + Count(model.earlyCompleteSlots), 1);
    // Each slot pays for one gap. At a width of 900, six slots get (900 - 56) / 6 - 8, about
    // 132.7, and three are held to 150. Room for the plus is set aside even when there is none.
    const float size = std::min(LargestSlot, (_maxWidth - PlusSize) / slots - Spacing);
    for (const GrandPrizeSlotModel& slot : model.grandPrizeSlots) AddSlot(slot, size);
    if (model.earlyCompleteSlots.empty()) return;

    _earlyCompleteObjects.push_back(kit::Icon(node, "plus", PlusSize));
    for (const GrandPrizeSlotModel& slot : model.earlyCompleteSlots)
        _earlyCompleteObjects.push_back(AddSlot(slot, size));
}

void CollectionGrandPrizeView::Clear() {
    node.DestroyChildren();
    _earlyCompleteObjects.clear();
}

void CollectionGrandPrizeView::ClearEarlyComplete() {
    // The list is emptied before anything is destroyed, so a second call does nothing. A good that
    // could not be shown left an empty reference, which is skipped. The remaining slots keep their
    // size.
    for (const Ref<Node>& object : std::exchange(_earlyCompleteObjects, {})) {
        if (object) object->Destroy();
    }
}

Ref<Node> CollectionGrandPrizeView::AddSlot(const GrandPrizeSlotModel& slot, float size) {
    if (slot.kind == GrandPrizeSlotKind::Triple) {
        const auto triple = TripleBoosterRewardView::Build(node, size);
        triple->Set(slot.tripleAmount);
        return triple->node;
    }
    if (slot.kind == GrandPrizeSlotKind::Badge) {
        const auto badge = BadgeRewardView::Build(node, size);
        badge->Set(slot.badgeId, slot.badgeSprite);
        return badge->node;
    }
    return AddGoodCell(node, slot.reward, size);
}

}  // namespace vintral::CollectionSystem
