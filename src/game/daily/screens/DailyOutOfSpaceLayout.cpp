/*
 * Builds the out of space popup from top to bottom: the hint's film, the text, the paid button and
 * the pass offer. The handlers are tied here, while prices and the offer's visibility are settled
 * at run time.
 */
#include "game/daily/screens/DailyOutOfSpace.h"
#include "game/economy/shop/cards/BattlePassBundleItem.h"
#include "game/kit/Kit.h"
#include "game/popups/framework/PopUpVideo.h"

namespace vintral::DailyPuzzleSystem {
namespace {

/// The shape of the hint's film.
constexpr Vec2 HintSize{kit::PopupInnerWidth, 450};

}  // namespace

Ref<DailyOutOfSpace> DailyOutOfSpace::Build(Node& parent) {
    return Assemble<DailyOutOfSpace>(parent, "DailyOutOfSpace", [](DailyOutOfSpace& self, Node& root) {
        const kit::Popup popup(root, "Out of Space");
        self.motion = {root, popup, popup, popup.Dim()};
        self.exitButton = popup.Exit().OnClick(self, &DailyOutOfSpace::OnExitPressed);
        self.video = PopUpVideo::Build(popup, HintSize, "daily_out_of_space");
        kit::Label(popup, "Clear 1 space and keep knitting");
        const kit::Widget button = kit::PriceButton(popup, "keepPlayingBtn", "Play On")
                                       .Shining()
                                       .OnClick(self, &DailyOutOfSpace::OnKeepPlayingPressed);
        self.keepPlayingBtn = button;
        // The price is a child of the button, kept apart so that ResolveKeepPlayingCoinAmount can
        // write the remote amount into it.
        self.reviveCountTxt = button["price"];
        // The location given here is the one OnAwakeEvent listens for.
        self.battlePassBundleItem = BattlePassBundleItem::Build(popup, CardLocation::DailyOutOfSpacePopUp);
    });
}

}  // namespace vintral::DailyPuzzleSystem
