/*
 * Builds the coin rush's widgets and wires them to the components that run them: the home button,
 * the popup, a tier card, the coin burst and the rules panel. Building the button builds its
 * popup, and building the popup builds the rules panel, so one call sets up all three. The popup's
 * list starts empty, and a tier card is made by its own Build.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"
#include "game/kit/RulesPanel.h"
#include "game/offers/coinrush/ProgressOfferCoinReward.h"
#include "game/offers/coinrush/ProgressOfferInfoPanel.h"
#include "game/offers/coinrush/ProgressOfferMainButtonController.h"
#include "game/offers/coinrush/ProgressOfferPopup.h"
#include "game/offers/coinrush/ProgressOfferTierView.h"

namespace vintral {
namespace {

constexpr Vec2 TierSize{kit::PopupInnerWidth, 220};
// Room for three tier cards and part of a fourth: with 20 of padding and gaps of 24, three cards
// take 20 + 660 + 48 = 728 of the 900.
constexpr float ListHeight = 900;
/// The corners of the tier's pictures, which do not stretch.
constexpr float TierSlices = 50;

constexpr kit::Rule Rules[] = {
    {"star", "Win levels while the Coin Rush runs", kit::Frame},
    {"lock", "Accept the offer once to unlock every card", kit::Neutral},
    {"coin", "Claim the coins of each card you reach", kit::Go},
    {"clock", "Coins left unclaimed are paid when it ends", kit::Accent},
};

}  // namespace

Ref<ProgressOfferMainButtonController> ProgressOfferMainButtonController::Build(Node& parent) {
    const kit::Widget face = BuildFace(parent, "progressOfferButton", "coin", {}, kit::Reward);
    return AssembleOn<ProgressOfferMainButtonController>(face, [&](ProgressOfferMainButtonController& self, Node&) {
        self.Wire(face);
        // The popup goes on the popups layer and not under the button, so hiding the button does
        // not hide it.
        self.progressOfferPopup = ProgressOfferPopup::Build(kit::LayerRoot(kit::Layer::Popups), self);
    });
}

Ref<ProgressOfferTierView> ProgressOfferTierView::Build(Node& parent) {
    const kit::Widget card = kit::Box(parent, TierSize, "tier").AsButton("tierButton");
    return AssembleOn<ProgressOfferTierView>(card, [&](ProgressOfferTierView& self, Node&) {
        // A card starts on the normal background; the green sprite is kept beside it for the view
        // to swap in.
        self.tierNormalBackground = Sprite::Named("offers/tier_normal");
        self.tierGreenBackground = Sprite::Named("offers/tier_green");
        self.backgroundImage = card->Add<ui::Image>(self.tierNormalBackground);
        self.backgroundImage->keepAspect = false;
        self.backgroundImage->slices = TierSlices;
        self.clickButton = card;
        const kit::Widget coins = kit::Box(card, {220, 200}, "coins").At(ui::Left, {130, 0});
        kit::Icon(coins, "coin", 110).At(0, 30);
        self.coinAmountText = kit::Label(coins, "0", 52).Size({220, 70}).At(0, -60);

        const kit::Widget middle = kit::Box(card, {360, 200}, "progress").At(20, 0);
        self.progressText = kit::Label(middle, "Win 1 level", 48).Size({360, 70}).At(0, 40);
        self.progressTextRT = ui::RectOf(*self.progressText);
        const kit::Widget bar =
            kit::ProgressBar(middle, {340, 64}).At(0, -45).Into(self.progressBarFillImage, self.progressBarText);
        self.progressBarGroup = bar;
        // Claim tag and progress bar share one spot, so only one of them should be visible; the
        // bar has it first.
        self.claimText = kit::Tag(middle, "Claim", kit::Go, {240, 72}).At(0, -45);

        const kit::Widget corner = kit::Box(card, {170, 170}, "corner").At(ui::Right, {-110, 0});
        self.lockImage = kit::Icon(corner, "lock", 120);
        self.unlockedSprite = Sprite::Named("lock_open");
        // Tick and lock likewise lie on top of each other in the corner, and the tick starts
        // hidden.
        self.tickImage = kit::Icon(corner, "check", 120);
        self.rewardFxAnchor = kit::Box(card, {10, 10}, "rewardFx");
        kit::Box(card, {0, 0}, "burst")->Add<ui::Particles>();
        self.tickImage->SetActive(false);
        self.claimText->SetActive(false);
    });
}

Ref<ProgressOfferCoinReward> ProgressOfferCoinReward::Build(Node& parent) {
    const kit::Widget burst = kit::Box(parent, {260, 120}, "coinReward");
    return AssembleOn<ProgressOfferCoinReward>(burst, [&](ProgressOfferCoinReward& self, Node&) {
        self.amountText = kit::Pill(burst, {}, "coin", {260, 96});
    });
}

// The panel is built hidden and waits for Open, which plays the animators handed to the rules
// here.
Ref<ProgressOfferInfoPanel> ProgressOfferInfoPanel::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "ProgressOfferInfoPanel").Hidden();
    screen->Add<kit::OverlayMark>("closeButton");
    return AssembleOn<ProgressOfferInfoPanel>(screen, [](ProgressOfferInfoPanel& self, Node& root) {
        kit::RulesPanel(root, "Coin Rush", Rules, self._animators)
            .closeButton.OnClick(self, &ProgressOfferInfoPanel::Hide);
    });
}

Ref<ProgressOfferPopup> ProgressOfferPopup::Build(Node& parent, Ref<ProgressOfferMainButtonController> button) {
    return Assemble<ProgressOfferPopup>(parent, "ProgressOfferPopup", [&](ProgressOfferPopup& self, Node& root) {
        // Button and popup refer to each other, so the popup is built from within the button's
        // Build, where the button already exists.
        self.progressOfferMainButtonController = button;
        const kit::Popup popup(root, "Coin Rush", {.ribbon = kit::Reward});
        popup.Exit().OnClick(self, &ProgressOfferPopup::ExitBtnPressed);

        const kit::Widget top = kit::Box(popup, {kit::PopupInnerWidth, 110}, "top");
        self.timerText = kit::TimerTag(top, {}, {300, 80}).At(ui::Left, {150, 0});
        const kit::Widget badge = kit::Tag(top, {}, kit::Accent, {260, 80}).At(0, 0);
        self.badgeText = badge;
        kit::RoundButton(top, "infoButton", "info", kit::Neutral, 112)
            .At(ui::Right, {-70, 0})
            .OnClick(self, &ProgressOfferPopup::InfoBtnPressed);

        self.earnUpToText = kit::Heading(popup, {}, 72).Size({kit::PopupInnerWidth, 110});
        // The 40 added to the width makes up for 20 of padding on either side, so a tier card of
        // the inner width fits exactly.
        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth + 40, ListHeight}, kit::Linen).Clipped();
        const kit::Widget list = kit::ScrollColumn(well, {20, 20, 20, 20}, 24);
        list.Into(self.scrollRect);
        self.tiersContent = list;
        self.descriptionText = kit::Label(popup, {}, 46).Size({kit::PopupInnerWidth, 130});
        const kit::Widget buy =
            kit::PriceButton(popup, "buyButton", "Unlock").Into(self.buyButton).OnClick(self, &ProgressOfferPopup::Buy);
        // The price is the store's, in money: no coin beside it.
        buy["coin"]->SetActive(false);
        self.priceText = buy["price"];

        self.overlayRoot = kit::Group(root, "overlayRoot");
        // The rules live on the rewards layer and not under the popup, so they can stay up after
        // the popup has closed.
        self.progressOfferInfoPanel = ProgressOfferInfoPanel::Build(kit::LayerRoot(kit::Layer::Rewards));
        // Wired last, when the parts above are in place.
        self.Wire(popup);
    });
}

}  // namespace vintral
