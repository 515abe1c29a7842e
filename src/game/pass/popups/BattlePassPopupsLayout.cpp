/*
 * Builds the node trees of the pass's rules panel and its popups in code: the premium offer, the
 * season's start, its end and the claim of the saved coins. Each Build creates the widgets under
 * the given parent, stores those that change later in the component's public fields, and leaves
 * the root inactive. The components' own methods then fill in texts, prices and art, subscribe to
 * the buttons and turn the root on. Captions set here stand until that happens, so a popup
 * initialized without a pass keeps the plain "Battle Pass" title.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"
#include "game/kit/RulesPanel.h"
#include "game/pass/popups/BattlePassInfoPanel.h"
#include "game/pass/popups/BattlePassOverPopup.h"
#include "game/pass/popups/BattlePassPremiumOfferPopup.h"
#include "game/pass/popups/BattlePassStartedPopup.h"
#include "game/pass/popups/BonusBankClaimPopup.h"
#include "game/pass/screen/PassThemeArt.h"
#include "game/pass/screen/RewardIcon.h"

namespace vintral {
namespace {

// Each row gives an icon name, the rule's text and a kit style. The texts are fixed here and are
// not read from the pass, so a change to how stages, rewards or the Safe work has to be repeated
// in them.
constexpr kit::Rule Rules[] = {
    {"star", "Win levels to earn points and climb the stages", kit::Frame},
    {"gift", "Claim the free reward of every stage you reach", kit::Go},
    {"pass_token", "Activate the premium pass for a second reward at each stage", kit::Orange},
    {"chest3", "Points past the last stage fill the Safe with coins", kit::Accent},
};

/// The premium track's offer in one of its two looks.
void BuildOffer(Node& root, bool themed, Ref<ui::RectTransform>& background, Ref<ui::Button>& buy, Ref<ui::Text>& title,
                Ref<ui::Text>& price, BattlePassPremiumOfferPopup* self) {
    // The exit gets its name here, and the overlay mark below refers to it by that same name, so
    // the two strings have to change together.
    const kit::Dialog dialog(
        root, "Battle Pass",
        {.frame = themed ? kit::Orange : kit::Frame, .ribbon = kit::Reward, .exitName = "exitButton"});
    // Both looks hang under one root, and their names tell them apart there.
    dialog->name = themed ? "themed" : "plain";
    dialog->Add<kit::OverlayMark>("exitButton");
    background = ui::RectOf(dialog);
    title = dialog.Title();
    // The exit is wired once, at build time, while the buy button is wired in Initialize, which
    // clears earlier handlers first.
    dialog.Exit().OnClick(*self, &BattlePassPremiumOfferPopup::Close);
    const kit::Widget well = kit::Well(dialog, {kit::PopupInnerWidth, 470}, themed ? kit::Reward : kit::Linen);
    if (themed) {
        // These images exist in the themed look alone. SetupTheme later fills them with the
        // theme's pictures; the call that builds the plain look leaves the fields as they were.
        self->backgroundV2Image = ThemeArt(dialog);
        self->headerImage = ThemeArt(dialog.Title());
        self->rewardsImage = ThemeArt(well);
    }
    const kit::Widget perks = kit::Column(well, 24);
    const kit::Widget first = kit::Row(perks, 24);
    kit::Icon(first, "gift", 140);
    kit::Label(first, "A second reward at every stage", 48).Size({560, 130});
    const kit::Widget second = kit::Row(perks, 24);
    kit::Icon(second, "heart", 140);
    // The number of lives is part of the text and does not follow any setting.
    kit::Label(second, "8 lives while the season lasts", 48).Size({560, 130});
    const kit::Widget third = kit::Row(perks, 24);
    kit::Icon(third, "chest3", 140);
    kit::Label(third, "The Safe's coins when the season ends", 48).Size({560, 130});
    if (themed) self->innerContainerImage = ThemeArt(perks);
    // The button starts without a caption of its own. Its caption child is handed out as the price
    // text, which Initialize sets to the store's price string.
    const kit::Widget button = kit::Button(dialog, "buyButton", "", kit::Go);
    buy = button;
    price = button["caption"];
    if (themed) self->purchaseButtonImage = ThemeArt(button);
}

}  // namespace

// The screen node is made first, hidden and marked, and the component is then put on that existing
// node by AssembleOn.
Ref<BattlePassInfoPanel> BattlePassInfoPanel::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "BattlePassInfoPanel").Hidden();
    screen->Add<kit::OverlayMark>("closeButton");
    return AssembleOn<BattlePassInfoPanel>(screen, [](BattlePassInfoPanel& self, Node& root) {
        // The panel's builder receives the component's own animator list and the rules, so the
        // rows and the list that moves them are made in one step.
        const kit::RulesPanelParts panel = kit::RulesPanel(root, "Battle Pass", Rules, self._animators);
        self.titleText = panel.title;
        self.closeButton = panel.closeButton;
    });
}

Ref<BattlePassPremiumOfferPopup> BattlePassPremiumOfferPopup::Build(Node& parent) {
    return Assemble<BattlePassPremiumOfferPopup>(
        parent, "BattlePassPremiumOfferPopup", [](BattlePassPremiumOfferPopup& self, Node& root) {
            kit::Dim(root);
            // Both looks are built up front over one shared dim. Initialize later turns on the one
            // that suits the pass's theme and turns the other off.
            BuildOffer(root, false, self.backgroundV1, self.purchaseButtonV1, self.titleTextV1, self.priceTextV1,
                       &self);
            BuildOffer(root, true, self.backgroundV2, self.purchaseButtonV2, self.titleTextV2, self.priceTextV2, &self);
            // The root stays off until Open turns it on, so a popup whose Initialize gets no pass
            // does not appear.
            root.SetActive(false);
        });
}

Ref<BattlePassStartedPopup> BattlePassStartedPopup::Build(Node& parent) {
    return Assemble<BattlePassStartedPopup>(
        parent, "BattlePassStartedPopup", [](BattlePassStartedPopup& self, Node& root) {
            // The mark is added before the button exists, so it is given a path. That path must
            // match the name given to the continue button below.
            root.Add<kit::OverlayMark>("panel/continueButton");
            const kit::Popup popup(root, "Battle Pass", {.ribbon = kit::Reward, .exitName = ""});
            self.titleText = popup.Title();
            const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 420}, kit::Frame);
            kit::Rays(well, 420);
            kit::Icon(well, "pass_token", 260);
            kit::Heading(popup, "A new season has begun!", 64).Size({kit::PopupInnerWidth, 120});
            kit::Label(popup, "Win levels to climb the stages and collect their rewards.")
                .Size({kit::PopupInnerWidth, 160});
            self.continueButton = kit::Button(popup, "continueButton", "Continue", kit::Go);
            // The popup waits inactive because its turn is decided by the queue, which calls Show.
            root.SetActive(false);
        });
}

Ref<BattlePassOverPopup> BattlePassOverPopup::Build(Node& parent) {
    return Assemble<BattlePassOverPopup>(parent, "BattlePassOverPopup", [](BattlePassOverPopup& self, Node& root) {
        root.Add<kit::OverlayMark>("panel/continueButton");
        const kit::Popup popup(root, "Battle Pass", {.ribbon = kit::Accent, .exitName = ""});
        self.titleText = popup.Title();
        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 360}, kit::Frame);
        kit::Halo(well, 420, kit::Accent);
        // The icons stand at -150 and 150, 300 apart. Half of 220 plus half of 200 is 210, so they
        // sit side by side without touching.
        kit::Icon(well, "clock", 220).At(-150, 0);
        kit::Icon(well, "gift", 200).At(150, 0);
        kit::Heading(popup, "The season is over!", 64).Size({kit::PopupInnerWidth, 120});
        kit::Label(popup, "Every reward you reached and left behind is yours now.").Size({kit::PopupInnerWidth, 160});
        self.continueButton = kit::Button(popup, "continueButton", "Continue", kit::Go);
        root.SetActive(false);
    });
}

Ref<BonusBankClaimPopup> BonusBankClaimPopup::Build(Node& parent) {
    return Assemble<BonusBankClaimPopup>(parent, "BonusBankClaimPopup", [](BonusBankClaimPopup& self, Node& root) {
        root.Add<kit::OverlayMark>("claimButton");
        kit::Backdrop(root);
        // Records a part for the entrance animation, setting its transform and leaving the
        // animator's other fields at their defaults. The list ends up as title, safe, reward and
        // claim button, and Animate passes it on in that order.
        const auto popsIn = [&](const kit::Widget& part) { self.animators.push_back({.Transform = part}); };
        popsIn(kit::ScreenTitle(root, "Safe Coins"));
        const kit::Widget safe = kit::Box(root, {640, 640}, "case").At(0, 280);
        kit::Halo(safe, 720);
        kit::Icon(safe, "chest3_open", 520);
        // The themed picture lies on the safe's box, so it moves with the box when the safe pops
        // in.
        self.caseImage = ThemeArt(safe);
        popsIn(safe);
        const kit::Widget reward = kit::Box(root, {360, 300}, "reward").At(0, -200);
        // The icon sits inside a box of its own, and it is the box that is animated. The icon's
        // node is also what Claim hands to the reward service.
        self.rewardIcon = RewardIcon::Build(reward, 220);
        popsIn(reward);
        const kit::Widget claim = kit::Button(root, "claimButton", "Claim", kit::Go).At(0, -560);
        self.claimButton = claim;
        popsIn(claim);
        root.SetActive(false);
    });
}

}  // namespace vintral
