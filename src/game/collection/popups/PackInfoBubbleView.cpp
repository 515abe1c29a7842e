/*
 * Builds the bubble with its line of text and an info button, whose click it passes on as
 * OnInfoClicked for the owner to handle.
 */
#include "game/collection/popups/PackInfoBubbleView.h"

#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<PackInfoBubbleView> PackInfoBubbleView::Build(Node& parent, const PackInfoBubbleVariant& variant) {
    const kit::Widget bubble = kit::Bubble(parent, {580, 190}, variant.tail).Named("packBubble").Blocking();
    // The tail's point is the pivot. With a tail of {0.16, 1}, 92.8 of the 580 lie to its left and
    // 487.2 to its right.
    bubble.Pivot(variant.tail).At(ui::Center, variant.offset);
    // Out of the list or bubble that the pack stands in.
    kit::LiftTo(kit::Layer::Notices, bubble);
    return AssembleOn<PackInfoBubbleView>(bubble, [&](PackInfoBubbleView& self, Node&) {
        // The right margin of 150 keeps the text clear of the button.
        self.cardCountText = kit::Label(bubble, {}, 48).Fill({32, 20, 150, 20});
        kit::RoundButton(bubble, "infoButton", "info", kit::Neutral, kit::SmallestTapTarget)
            .At(ui::Right, {-84, 0})
            .OnClick(self, [&self] { self.OnInfoClicked.Raise(); });
    });
}

}  // namespace vintral::CollectionSystem
