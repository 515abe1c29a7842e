/*
 * Builds a card slot with two faces, one for a collected card and one for a missing one, and fills
 * whichever the model calls for. Build creates both faces once and keeps references to their
 * parts; Set then switches between them, so a slot can be used again for another card. A tap is
 * not handled here but raised as a static event.
 */
#include "game/collection/albums/CollectionAlbumDetailCardWidget.h"

#include "game/collection/views/CardArt.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CollectionAlbumDetailCardWidget> CollectionAlbumDetailCardWidget::Build(Node& parent, std::string name) {
    const kit::Widget slot = kit::Box(parent, CardArt::Size).AsButton(std::move(name));
    return AssembleOn<CollectionAlbumDetailCardWidget>(slot, [&](CollectionAlbumDetailCardWidget& self, Node& root) {
        // The event carries the slot's whole node, not a card id, so that a listener can copy the
        // card as it stands.
        slot.OnClick(self, [&root] { OnCardClicked.Raise(root); });
        const kit::Widget missing = CardArt::MissingFace(slot).Into(self.notCollectedStateObject);
        self.notCollectedStateNameText = missing["name"];
        self.notCollectedStarImage = missing["stars"];

        const kit::Widget face =
            CardArt::Face(slot).Shining().Into(self.collectedStateObject, self.detailPopupShinyEffect);
        self.collectedStateNameText = face["name"];
        self.collectedStarImage = face["stars"];
        self.cardBackgroundImage = face["background"];
        self.cardIconImage = face["picture"];
        self.cardHeaderImage = face["header"];
        self.cardFrameImage = face["frame"];
        self.newNotificationObject = face["newTag"];
        kit::Tag(face, {}, kit::Frame, {96, 62})
            .At(ui::BottomRight, {-36, 126})
            .Into(self.cloneCardObject, self.cloneCardCountText);
    });
}

void CollectionAlbumDetailCardWidget::Set(const CardViewModel& model) {
    // The two flags are opposites, so one face shows at a time.
    collectedStateObject->SetActive(model.isCollected());
    notCollectedStateObject->SetActive(!model.isCollected());
    // Set on both paths, so a slot that goes from a gold card to a missing one also loses its
    // shine.
    SetDetailPopupShinyLoopActive(model.isCollected() && CardArt::IsGold(model.isSpecialAlbum, model.starValue));
    // The hidden face keeps its old content, which is harmless because the next Set that shows it
    // fills it again.
    if (model.isCollected()) return ShowCollected(model);
    notCollectedStateNameText->SetText(model.cardName);
    notCollectedStarImage->sprite = CardArt::ResolveStarSprite(model.starValue, false);
}

void CollectionAlbumDetailCardWidget::ShowCollected(const CardViewModel& model) {
    collectedStateNameText->SetText(model.cardName).style = model.textMaterial;
    collectedStarImage->sprite = CardArt::ResolveStarSprite(model.starValue, true);
    cardFrameImage->sprite = CardArt::ResolveFrameSprite(model.isSpecialAlbum, model.starValue);
    newNotificationObject->SetActive(model.isNew);
    cloneCardObject->SetActive(model.hasClone());
    // The amount includes the card itself: three copies show "+2".
    cloneCardCountText->SetText(fmt::format("+{0}", model.amount - 1));

    // A card that the theme does not know must not keep the picture of the page before.
    const CollectionCardThemeDefinition look =
        model.cardDefinition ? *model.cardDefinition : CollectionCardThemeDefinition();
    cardIconImage->sprite = look.cardIconSprite;
    cardBackgroundImage->sprite = look.cardBackgroundSprite;
    cardHeaderImage->sprite = look.cardHeaderSprite;
}

}  // namespace vintral::CollectionSystem
