/*
 * Assembles one card from a front and a back that lie in the same place, half a turn apart. Both
 * are one-sided, so turning the root shows one or the other without switching nodes on and off.
 * The glow and the sparkles lie in layers shared with other cards, outside this card's node, and
 * `CardLayer` ties them to it.
 */
#include "engine/ui/Mask.h"
#include "engine/ui/Particles.h"
#include "game/collection/opening/CardFlipper.h"
#include "game/collection/opening/CardLayer.h"
#include "game/collection/opening/CardSlammer.h"
#include "game/collection/opening/CardView.h"
#include "game/collection/views/CardArt.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CardView> CardView::Build(Node& parent, Node& glows, Node& sparkles) {
    const kit::Widget card = kit::Box(parent, Size, "cardView");
    return AssembleOn<CardView>(card, [&](CardView& self, Node& root) {
        // The art has a size of its own, and this factor brings its height to that of the card,
        // for the front and the back alike.
        const float scale = Size.y / CardArt::Size.y;
        self.cg = card;
        const kit::Widget front = kit::Group(card, "front").Scaled(scale);
        front->Add<ui::OneSided>();
        // Seen through the gap between two cards, not over the next one.
        self.newGlow = kit::Plate(glows, CardArt::Size + Vec2(110), kit::Reward, 100).Named("newGlow");
        self.newGlow->Get<ui::Shape>()->style.feather = 80;
        self.newGlow->Add<ui::OneSided>();
        // The glow is measured in units of the art, so it is tied to the scaled front; the
        // sparkles below use the card's own size and are tied to the card.
        self.newGlow->Add<CardLayer>(Ref<Node>(front), Ref<ui::CanvasGroup>(card));
        const kit::Widget face = CardArt::Face(front);
        self.newTag = face["newTag"];
        self.nameText = face["name"].Outlined(kit::Ink);
        self.icon = face["picture"];
        self.iconBg = face["background"];
        self.nameBg = face["header"];
        self.cardFrameImage = face["frame"];
        self.collectedStarImage = face["stars"];

        const kit::Widget back = kit::Group(card, "back").Scaled(scale);
        back->SetLocalEuler({0, 180, 0}).Add<ui::OneSided>();
        self.backFace = CardArt::Sheet(back, "backFace");

        self.cardFlipper = root.Add<CardFlipper>();
        // Stands at a right angle to both faces and starts with no width, so it stays unseen until
        // the flipper gives it some.
        self.cardFlipper->thicknessImage =
            kit::Plate(card, Size, kit::Paper, 0)->SetLocalEuler({0, 90, 0}).SetLocalScale({0, 1, 1});
        // Over every card, not under the next one.
        const kit::Widget burst = kit::Box(sparkles, Size, "sparkles");
        burst->Add<CardLayer>(Ref<Node>(card), Ref<ui::CanvasGroup>(card));
        self.sparkles = burst->Add<ui::Particles>(ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 14));
        self.sparkles->style.speed = {600, 1100};
        self.cardSlammer = root.Add<CardSlammer>();
        self.cardSlammer->impactParticles = self.sparkles;
    });
}

}  // namespace vintral::CollectionSystem
