/*
 * Builds the node tree of the collections page and fills in the references that the page's other
 * methods work with. Two groups share the root: the locked view and the main view, of which
 * ShowLocked and RebuildView show one at a time. Later nodes lie over earlier ones, so the order
 * of building is also the order of drawing. The popups go into a group of their own, lifted to the
 * Screens layer.
 */
#include "game/collection/albums/CollectionAlbumDetailPopup.h"
#include "game/collection/albums/CollectionAlbumListComponent.h"
#include "game/collection/chests/CollectionStarsButtonComponent.h"
#include "game/collection/chests/CollectionStarsDetailPopup.h"
#include "game/collection/panel/CollectionHeaderComponent.h"
#include "game/collection/panel/CollectionInfoPanel.h"
#include "game/collection/panel/CollectionsPanel.h"
#include "game/collection/popups/BadgeRewardDetailView.h"
#include "game/kit/Kit.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/menus/tabs/TabPage.h"

namespace vintral::CollectionSystem {
namespace {

// The height is also the album list's top margin, so the list begins 760 down, where the picture
// ends.
constexpr Vec2 ArtworkSize{1900, 760};
/// The top of the artwork's sky.
constexpr Color Sky = Color::Hex(0x6cc4f5);

/// Gives its one line of text, and the badge on its cards, which says why they are out of reach.
std::pair<kit::Widget, kit::Widget> BuildLockedView(NodeArg page) {
    BuildTabPage(page, "Albums", kit::Accent);
    const kit::Widget panel = kit::Panel(page, {kit::PopupWidth, 1240}).At(0, 80);
    kit::Rays(panel, 820).At(0, 190);
    // The lock is a child of the cards' picture and is placed from that picture's lower right
    // corner.
    const kit::Widget badge = kit::Icon(kit::Icon(panel, "cards", 500).At(0, 190), "lock", 200);
    badge.At(ui::BottomRight, {-50, 70});
    kit::Label(panel, "Collect cards and fill albums to win prizes.").Width(kit::PopupInnerWidth).At(0, -440);
    // The heading starts empty, and ShowLocked writes the reason into it. Build unpacks the pair
    // in this order, text and then badge; both are widgets, so the compiler would not notice a
    // swap.
    return {kit::Heading(panel, {}, 76).Size({kit::PopupInnerWidth, 180}).At(0, -260), badge};
}

}  // namespace

Ref<CollectionsPanel> CollectionsPanel::Build(Node& parent) {
    return Assemble<CollectionsPanel>(parent, "CollectionsPanel", [](CollectionsPanel& self, Node& root) {
        // The page starts hidden, until Open activates the node and sets the alpha to 1.
        self.canvasGroup = kit::Widget(root).Hidden();
        self.lockedObject = kit::Group(root, "lockedObject");
        const auto [text, badge] = BuildLockedView(self.lockedObject);
        self.lockedText = text;
        self.lockedBadge = badge;

        const kit::Widget main = kit::Group(root, "mainObject").Blocking().Into(self.mainObject);
        // Built before the sky, the artwork and the header, which therefore lie over the list.
        self.albumListComponent =
            CollectionAlbumListComponent::Build(kit::Group(main).Fill({0, ArtworkSize.y, 0, BottomMenu::Height}));
        // Solid, unlike the edges of the picture over it: with the cloth it hides the screens beneath from drawing.
        // Both run on through a wide window's margins: the sky, and the land without its landmarks, mirrored in turn.
        kit::Box(main, ArtworkSize, "sky").Pivot(ui::Top).At(ui::Top)->Add<ui::Image>(Sky).fillsMargins = true;
        // Has no sprite yet; RebuildView sets it from the season's theme, as it does for the
        // artwork.
        self.collectionArtworkMarginImage =
            kit::Icon(main, {}, 0).Named("artworkMargins").Size(ArtworkSize).Pivot(ui::Top).At(ui::Top);
        self.collectionArtworkMarginImage->fillsMargins = true;
        self.collectionArtworkImage = kit::Icon(main, {}, 0).Size(ArtworkSize).Pivot(ui::Top).At(ui::Top);
        self.headerComponent = CollectionHeaderComponent::Build(main);
        kit::RoundButton(main, "infoButton", "info", kit::Neutral, 120)
            .At(ui::TopLeft, {100, -330})
            .OnClick(self, &CollectionsPanel::OnInfoClicked);

        Node& overlays = kit::LiftTo(kit::Layer::Screens, kit::Group(root, "overlays"));
        self.collectionAlbumDetailPopup = CollectionAlbumDetailPopup::Build(overlays);
        self.badgeRewardDetailView = BadgeRewardDetailView::Build(overlays);
        self.collectionInfoPanel = CollectionInfoPanel::Build(overlays);
        // The button sits on the main view, but its popup is built among the overlays, so that it
        // opens above the page.
        self.starsButtonComponent =
            CollectionStarsButtonComponent::Build(main, CollectionStarsDetailPopup::Build(overlays));
        kit::Widget(self.starsButtonComponent).At(ui::TopRight, {-160, -330});
        // Last among the overlays, so it covers the others too while the tutorial scrolls.
        self.albumTutorialBlocker = kit::Group(overlays, "albumTutorialBlocker").Blocking().Hidden();
        // This root belongs to the layer and not to the page. Deactivating the page does not
        // remove a mask built there, which is why Close hides it explicitly.
        self.albumTutorialMaskParent = kit::LayerRoot(kit::Layer::Tutorials);
    });
}

}  // namespace vintral::CollectionSystem
