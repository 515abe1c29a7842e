/*
 * Shows a popup with the season's badge as a 3D preview over a header picture, a line on how to
 * earn it, and the player's row. Build creates the parts once, and each Open refills them from the
 * model before the node is shown. Close also hides the preview.
 */
#include "game/collection/popups/BadgeRewardDetailView.h"

#include "game/kit/Kit.h"
#include "game/menus/catalogues/Badge3DPreview.h"
#include "game/menus/catalogues/TamselRowView.h"

namespace vintral::CollectionSystem {

Ref<BadgeRewardDetailView> BadgeRewardDetailView::Build(Node& parent) {
    return Assemble<BadgeRewardDetailView>(parent, "badgePage", [](BadgeRewardDetailView& self, Node& root) {
        const kit::Popup popup(kit::Widget(root).Hidden(), "Season Badge", {.exitName = "closeButton"});
        popup.Exit().OnClick(self, &BadgeRewardDetailView::Close);
        self.headerImage = kit::Icon(popup, {}, 0).Size({kit::PopupInnerWidth, 520});
        // A child of the header picture, so the badge is drawn over it and moves with it.
        self.preview3D = Badge3DPreview::Build(self.headerImage->node);
        self.descriptionText = kit::Label(popup).Width(kit::PopupInnerWidth);
        self.tamselRowView = TamselRowView::Build(popup, kit::PopupInnerWidth);
    });
}

void BadgeRewardDetailView::Open(const BadgeRewardDetailViewModel& model) {
    headerImage->sprite = model.headerSprite;
    descriptionText->SetText("Complete " + model.collectionName + " to unlock this badge!");
    tamselRowView->Set(model.rowModel);
    node.SetActive(true);
    preview3D->Show(model.previewPrefab);
}

void BadgeRewardDetailView::Close() {
    node.SetActive(false);
    preview3D->Hide();
}

}  // namespace vintral::CollectionSystem
