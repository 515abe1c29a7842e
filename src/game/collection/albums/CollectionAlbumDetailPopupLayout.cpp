/*
 * Lays out the album page and connects its buttons to the popup's handlers. Texts, colours and
 * pictures that depend on the album are left blank here, and only their references are stored for
 * RebuildView to fill. Build therefore has to run before an Open.
 */
#include "game/collection/albums/CollectionAlbumDetailCardWidget.h"
#include "game/collection/albums/CollectionAlbumDetailPopup.h"
#include "game/collection/albums/CollectionCardDetailPopup.h"
#include "game/collection/views/CardArt.h"
#include "game/collection/views/CollectionWidgets.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CollectionAlbumDetailPopup> CollectionAlbumDetailPopup::Build(Node& parent) {
    using Self = CollectionAlbumDetailPopup;
    // Nine slots in three columns make three rows. RebuildView walks the slots, so a tenth card
    // would have no place.
    constexpr int SlotCount = 9;
    return Assemble<Self>(parent, "albumPage", [](Self& self, Node& root) {
        self.popupImage = Stretched(kit::Widget(root).Hidden()).Blocking();
        KnitOverlay(root);

        const kit::Widget title = kit::Ribbon(root, {}, kit::Frame, {800, 190}).At(50, 1050);
        title.Into(self.ribbon, self.nameText);
        kit::Widget(self.nameText).Fill({130, 20, 56, 20});
        self.artworkImage = CardArt::Shaded(kit::Icon(title, {}, 230)).At(ui::Left, {0, 10}).Turned(8);

        const kit::Widget panel = kit::Panel(root, {1080, 1810}).At(0, -30);
        kit::ExitButton(panel, "closeButton").At(ui::TopRight, {-50, -20}).OnClick(self, &Self::CloseButtonClicked);
        const kit::Widget grid = kit::Grid(panel, 3, CardArt::Size, {28, 76}).At(0, -120);
        for (int slot = 1; slot <= SlotCount; ++slot) {
            // Names count from 1 and the vector from 0: "card1" is widgets[0].
            self.widgets.push_back(CollectionAlbumDetailCardWidget::Build(grid, fmt::format("card{}", slot)));
        }

        const kit::Widget top = kit::Box(panel, {}, "top").At(ui::Top, {-70, -180});
        kit::ProgressBar(top, {700, 76}).Into(self.progressObject, self.progressSlider, self.progressText);
        // Shares the top box with the progress bar; RebuildView shows one or the other.
        self.completedObject = kit::Tag(top, "Completed", kit::Go, {620, 104});
        // Stays empty until RebuildView passes it to HandleRewardObject.
        self.rewardTarget = kit::Box(top, {170, 170}, "rewardTarget").At(410, 8);

        const kit::Widget pager = kit::Row(root, 56).At(0, -1090);
        // Both pager buttons use the same arrow. The index picks out the icon, so the half turn
        // applies to it and not to the button.
        kit::IconButton(pager, "previousButton", "arrow", kit::Go, 150)
            .OnClick(self, &Self::PreviousButtonClicked)["icon"]
            .Turned(180);
        self.pageNumberText = kit::Pill(pager, {}, {}, {240, 104});
        kit::IconButton(pager, "nextButton", "arrow", kit::Go, 150).OnClick(self, &Self::NextButtonClicked);
        self.cardDetailPopup = CollectionCardDetailPopup::Build(root);
    });
}

}  // namespace vintral::CollectionSystem
