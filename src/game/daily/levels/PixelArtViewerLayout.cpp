/*
 * Builds the viewer's popup: a well for the camera's picture, two texts for the name and figures,
 * and buttons to close it and to go on. The dashes stand only until ShowPicture writes the real
 * texts.
 */
#include "engine/ui/Clip.h"
#include "game/daily/levels/PixelArtViewer.h"
#include "game/kit/Kit.h"

namespace vintral::DailyPuzzleSystem {

Ref<PixelArtViewer> PixelArtViewer::Build(Node& parent) {
    return Assemble<PixelArtViewer>(parent, "PixelArtViewer", [](PixelArtViewer& self, Node& root) {
        const kit::Popup popup(root, "Pixel Art", {.exitName = "pixelArtCloseButton"});
        popup.Exit().OnClick(self, &PixelArtViewer::Close);

        const kit::Widget well = kit::Well(popup, Vec2(kit::PopupInnerWidth), kit::Frame).Named("pixelArtScreen");
        self.screen = kit::Group(well).Fill(10)->Add<ui::Clip>();
        self.nameText = kit::Heading(popup, "-", 64);
        self.figuresText = kit::Label(popup, "-", 44).Colored(kit::FadedInk);
        kit::Button(popup, "nextPictureButton", "Next", kit::Neutral).OnClick(self, &PixelArtViewer::ShowNextPicture);
        // Starts hidden; Open switches it on once the stage exists.
        root.SetActive(false);
    });
}

}  // namespace vintral::DailyPuzzleSystem
