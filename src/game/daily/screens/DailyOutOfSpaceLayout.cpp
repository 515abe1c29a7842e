#include "game/daily/screens/DailyOutOfSpace.h"
#include "game/kit/Kit.h"

namespace vintral::DailyPuzzleSystem {

Ref<DailyOutOfSpace> DailyOutOfSpace::Build(Node& parent) {
    return Assemble<DailyOutOfSpace>(parent, "DailyOutOfSpace", [](DailyOutOfSpace& self, Node& root) {
        const kit::Popup popup(root, "Out of Space");
        self.motion = {root, popup, popup, popup.Dim()};
        self.exitButton = popup.Exit().OnClick(self, &DailyOutOfSpace::OnExitPressed);
        kit::Icon(kit::Well(popup, {kit::PopupInnerWidth, 360}, kit::Frame), "🧶", 250);
        kit::Label(popup, "Clear 1 space and keep knitting");
        const kit::Widget button = kit::PriceButton(popup, "keepPlayingBtn", "Play On")
                                       .Shining()
                                       .OnClick(self, &DailyOutOfSpace::OnKeepPlayingPressed);
        self.keepPlayingBtn = button;
        self.reviveCountTxt = button["price"];
    });
}

}  // namespace vintral::DailyPuzzleSystem
