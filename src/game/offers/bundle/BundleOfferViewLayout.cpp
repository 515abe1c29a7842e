/*
 * Builds the rescue bundle's card on a page, 20 narrower and lower than it, and hands its parts to
 * the view that fills them. The title and tag start with stand-by texts that InitUI can replace,
 * and the host popup becomes the card location on which the view's purchase depends.
 */
#include "engine/ui/RectTransform.h"
#include "game/kit/Kit.h"
#include "game/offers/bundle/BundleOfferView.h"

namespace vintral {
namespace {

// The width of the coins' place, which has to match the icon size used in BundleOfferView.cpp.
constexpr float GoodIconSize = 150;

constexpr float GoodsHeight = 200;
constexpr float TitleRoom = 420;
constexpr Vec2 BuySize{300, 116};

}  // namespace

Ref<BundleOfferView> BundleOfferView::Build(Node& page, RescueCardHost host) {
    const Vec2 size = ui::RectOf(page).Size() - Vec2(20, 20);
    const kit::Widget card = kit::Felt(page, size, kit::Accent).Named("BundleOfferView");
    return AssembleOn<BundleOfferView>(card, [&](BundleOfferView& self, Node&) {
        self.cardLocation = host == RescueCardHost::OutOfSpace   ? CardLocation::OutOfSpacePopUp
                            : host == RescueCardHost::OutOfLives ? CardLocation::OutOfLivesPopUp
                                                                 : CardLocation::None;
        self.bundleTitle = kit::Title(card, "Special Offer", 70).Size({size.x - TitleRoom, 96}).At(ui::Top, {-60, -62});
        // A sticker on the card's corner.
        const kit::Widget tag =
            kit::Tag(card, "30% OFF", kit::Danger, {220, 70}).Turned(8).At(ui::TopRight, {-100, -24});
        self.infoTagText = tag;

        const kit::Widget tray = kit::Tile(card, {size.x - 60, GoodsHeight}).At(0, 14);
        // One row: the coins' place first, then the other goods.
        const kit::Widget goods = kit::Row(tray, 24).Named("rewardDisplaySection");
        self.rewardDisplaySection = goods;
        // This place lies inside the goods row, so the view has to spare it when it clears the
        // row.
        self.coinDisplaySection = kit::Box(goods, {GoodIconSize, GoodsHeight}, "coinDisplaySection");

        const kit::Widget extras = kit::Column(card, 8).Align(ui::Left).At(ui::BottomLeft, {200, 72});
        for (Ref<ui::Text>& extra : self.extraInfoTagText) extra = kit::Tag(extras, "", kit::Go, {320, 60}).Hidden();

        const kit::Widget buy =
            kit::Button(card, "bundleBuyButton", "", kit::Go, BuySize).At(ui::BottomRight, {-180, 72});
        self.buyBtn = buy;
        // The button and its group are one widget, so fading the group dims the caption too.
        self.buyGroup = buy;
        self.textOnBuyBtn = buy["caption"];
        self.circleLoadingImg = kit::Icon(buy, "yarn_ball", 90).Hidden();
    });
}

}  // namespace vintral
