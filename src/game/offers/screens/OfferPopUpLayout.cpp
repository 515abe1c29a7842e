/*
 * Builds the node tree of the offer popup and stores references to its parts in the popup's
 * fields. The order of construction is the order of nesting: the popup frame first, then a middle
 * box with the showcase, sticker and two price rows, then the warning line and the buy button with
 * a third price row inside it. The price, countdown and warning labels start empty, and nothing
 * here reads an offer.
 */
#include "game/kit/Kit.h"
#include "game/offers/screens/OfferPopUp.h"

namespace vintral {
namespace {

constexpr Vec2 MiddleSize{kit::PopupInnerWidth, 600};
constexpr Vec2 ShowcaseSize{kit::PopupInnerWidth, 380};
constexpr float ShowcaseY = -30;

/// A price that the offer undercuts, struck through.
kit::Widget StruckPrice(NodeArg parent, Vec2 size, float fontSize) {
    // The strike is a child of the same box as the label and is added after it. Its length follows
    // the box: a width of 260 gives a bar of 208 by 8, tilted by 8.
    const kit::Widget box = kit::Box(parent, size, "was");
    kit::Label(box, "", fontSize).Fill().Colored(kit::FadedInk);
    kit::Plate(box, {size.x * 0.8f, 8}, kit::Danger, 4).Turned(8);
    return box;
}

/// The offer's price on its own, large.
kit::Widget NowPrice(NodeArg parent, Vec2 size, float fontSize) {
    return kit::Label(parent, "", fontSize).Size(size).Outlined(kit::Ink);
}

}  // namespace

void OfferPopUp::BuildLayout(OfferPopUp& self, Node& root) {
    const kit::Popup popup(root, "Special Offer", {.ribbon = kit::Accent});
    // One widget often fills several fields, here as the node that gets painted and below as node,
    // image and text at once, so replacing a widget means reassigning each field that shares it.
    self.backgroundImg = popup;
    self.headerText = popup.Title();
    self.exitBtn = popup.Exit().OnClick(self, &OfferPopUp::Close);
    self.exitBtnImg = self.exitBtn;
    self.timerText = kit::TimerTag(popup, "", {400, 80});

    const kit::Widget middle = kit::Box(popup, MiddleSize, "middle");
    const kit::Widget showcase = kit::Well(middle, ShowcaseSize).Named("goodShowcase").At(0, ShowcaseY);
    kit::Halo(showcase, 520, colors::White.WithAlpha(0.6f));
    self.goodShowcase = showcase;
    self.goodShowcaseImg = showcase;
    self.offerGoodsSection = kit::Row(showcase, 16).Named("offerGoodsSection");
    const kit::Widget sticker = kit::Tag(middle, "Best Offer", kit::Danger, {290, 80})
                                    .Named("discountSticker")
                                    .Turned(8)
                                    .At(ui::Top, {330, -150});
    self.discountSticker = sticker;
    self.discountTagImg = sticker;
    self.discountText = sticker;

    // The three price rows are alternatives, yet all are built here and none is hidden. This one
    // pairs the old price with the new, while the second holds only the old one.
    const kit::Widget case1 = kit::Row(middle, 40).Named("priceDisplayCase1").At(ui::Bottom, {0, 60});
    StruckPrice(case1, {260, 90}, 60);
    NowPrice(case1, {300, 110}, 84);
    self.priceDisplayCase1 = case1;
    const kit::Widget case2 = kit::Row(middle, 20).Named("priceDisplayCase2").At(ui::Bottom, {0, 40});
    StruckPrice(case2, {280, 90}, 64);
    self.priceDisplayCase2 = case2;

    self.bottomWarningText = kit::Label(popup, "", kit::CaptionSize).Size({kit::PopupInnerWidth, 64});

    const kit::Widget buy = kit::Button(popup, "buyBtn", "", kit::Go).Shining();
    self.buyBtn = buy;
    self.buyBtnImg = buy;
    self.buyGroup = buy;
    self.textOnBuyBtn = buy["caption"];
    // Being a child of the button, this row belongs to whatever is done to the button as a whole.
    const kit::Widget case3 = kit::Row(buy, 24).Named("priceDisplayCase3");
    StruckPrice(case3, {220, 80}, 52);
    NowPrice(case3, {260, 100}, 76);
    self.priceDisplayCase3 = case3;
    self.circleLoadingImg = kit::Icon(buy, "yarn_ball", 110).Hidden();
    self.Wire(popup);
}

}  // namespace vintral
