/*
 * Builds the buy popup with both of its layouts, the lone buy button and the buy-or-watch pair, in
 * one row. SetWatchAdAvailable later shows one and hides the other, and OpenWithValues fills the
 * main texts that are left empty here. Wire runs last and hides the whole.
 */
#include "engine/ui/Image.h"
#include "game/kit/Kit.h"
#include "game/menus/widgets/CoinBar.h"
#include "game/popups/boosters/BuyBoosterPopUp.h"

namespace vintral {

Ref<BuyBoosterPopUp> BuyBoosterPopUp::Build(Node& parent) {
    return Assemble<BuyBoosterPopUp>(parent, "BuyBoosterPopUp", [](BuyBoosterPopUp& self, Node& root) {
        const kit::Popup popup(root, "");
        self.headerTxt = popup.Title();
        popup.Exit().OnClick(self, &BuyBoosterPopUp::ExitBtnPressed);

        const kit::Widget showcase = kit::Well(popup, {kit::PopupInnerWidth, 470}, kit::Frame).Clipped();
        kit::Rays(showcase, 900);
        kit::Halo(showcase, 520, colors::White).Alpha(0.7f);
        self.iconImage = kit::Icon(showcase, "scissors", 340);
        self.countTxt = kit::Title(showcase, "", 120).At(210, -130);
        self.descTxt = kit::Label(popup).Size({kit::PopupInnerWidth, 150});

        const kit::Widget choices = kit::Row(popup, 20);
        // Into keeps the button, for locking, and its node, for hiding; the "price" child is kept
        // so that each opening can set the number.
        self.priceTxt = kit::PriceButton(choices, "button", "Buy")
                            .Into(self.button, self.buyBtnSolo)
                            .OnClick(self, &BuyBoosterPopUp::BuyBtnPressed)["price"];

        // The column is what gets hidden, so the count label goes with its button.
        const kit::Widget buy = kit::Column(choices, 8).Into(self.buyBtnDual);
        self.dualBuyCountTxt = kit::Label(buy);
        // Shares its handler with the solo button, since price and pack are the same in both
        // layouts.
        self.dualPriceTxt = kit::PriceButton(buy, "dualBuyButton", "", 0, kit::Go, kit::HalfButton)
                                .Into(self.dualBuyButton)
                                .OnClick(self, &BuyBoosterPopUp::BuyBtnPressed)["price"];

        const kit::Widget watch = kit::Column(choices, 8).Into(self.watchAdBtn);
        self.watchAdCountTxt = kit::Label(watch);
        self.watchAdButton = kit::IconTextButton(watch, "watchAdButton", "video", "Free", kit::Neutral, kit::HalfButton)
                                 .OnClick(self, &BuyBoosterPopUp::WatchAdBtnPressed);
        // Belongs to the advert button, but its node is kept too, so that the tag can be hidden
        // while the button stays.
        kit::Tag(self.watchAdButton, "", kit::Frame, {140, 64})
            .At(ui::Bottom, {0, -6})
            .Into(self.watchAdRemainingTag, self.watchAdRemainingTxt);
        CoinBar::BuildInLevelCorner(root, std::nullopt)->ShowAtOnce();
        self.Wire(popup);
    });
}

}  // namespace vintral
