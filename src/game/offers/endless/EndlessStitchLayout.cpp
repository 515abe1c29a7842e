/*
 * Builds the node trees of the main button, the card, the info panel and the popup, and stores the
 * nodes in the fields of their components. The main button's Build also builds the popup, and the
 * popup's Build makes the slots and the info panel. The slots start out as empty boxes of a card's
 * size; cards come from their own Build, which takes the parent to stand in.
 */
#include "engine/ui/Layout.h"
#include "game/kit/Kit.h"
#include "game/offers/endless/EndlessStitchCardView.h"
#include "game/offers/endless/EndlessStitchInfoPanel.h"
#include "game/offers/endless/EndlessStitchMainButtonController.h"
#include "game/offers/endless/EndlessStitchPopup.h"

namespace vintral {
namespace {

constexpr Vec2 CardSize{250, 400};
// Measured from middle to middle: cards of 250 by 400 are left gaps of 35 and 40. Two rows take
// 440 + 400 = 840, which must stay within CardsHeight.
constexpr Vec2 SlotSpacing{285, 440};
// Two icons of 128 with 4 between them take 260, so a row of two fits the 300.
constexpr Vec2 PanelSize{300, 300};
constexpr float CardsHeight = 900;
constexpr Vec2 InfoPanelSize{320, 340};
constexpr Vec2 InfoItemSize{260, 56};
constexpr float InfoItemFont = 40;
/// Goods are drawn no smaller, or their amounts would be too small to read.
constexpr float SmallestIcon = 128;

}  // namespace

Ref<EndlessStitchMainButtonController> EndlessStitchMainButtonController::Build(Node& parent) {
    const kit::Widget face = BuildFace(parent, "endlessStitchButton", "yarn_ball", {}, kit::Go);
    return AssembleOn<EndlessStitchMainButtonController>(face, [&](EndlessStitchMainButtonController& self, Node&) {
        self.Wire(face);
        // The popup hangs under the popups layer and not under the button, so hiding the button's
        // node does not hide the popup.
        self.endlessStitchPopup = EndlessStitchPopup::Build(kit::LayerRoot(kit::Layer::Popups));
    });
}

Ref<EndlessStitchCardView> EndlessStitchCardView::Build(Node& parent) {
    const kit::Widget card = kit::Tile(parent, CardSize);
    return AssembleOn<EndlessStitchCardView>(card, [&](EndlessStitchCardView& self, Node&) {
        self.canvasGroup = card;
        const kit::Widget goods = kit::Grid(card, 2, Vec2(SmallestIcon), {-6, -6}).At(0, 58);
        self.goodsContainer = goods;
        self.goodsGrid = goods;
        // Two cells of 128 with a spacing of -6 measure 250, exactly the card's width; a larger
        // cell or spacing would spill over its edge.
        self.perCountGridPresets = {
            {.forCount = 1, .constraintCount = 1, .cellSize = {190, 190}},
            {.forCount = 2, .constraintCount = 1, .cellSize = Vec2(SmallestIcon + 2), .spacing = {0, 0}},
            {.forCount = 3, .constraintCount = 2, .cellSize = Vec2(SmallestIcon), .spacing = {-6, -6}},
            {.forCount = 4, .constraintCount = 2, .cellSize = Vec2(SmallestIcon), .spacing = {-6, -6}},
        };

        const kit::Widget chest = kit::Box(card, {220, 220}, "chest").At(0, 58).AsButton("chestButton");
        self.chestRoot = chest;
        self.chestButton = chest;
        self.chestImage = kit::Icon(chest, "chest1", 200);

        const kit::Widget action =
            kit::Button(card, "actionButton", "FREE", kit::Go, {220, 110}).At(ui::Bottom, {0, 72});
        self.actionButton = action;
        self.actionLabel = action["caption"];
        // No field keeps this icon, so code that wants to show it has to find it by its name.
        kit::Icon(action, "video", 56).Named("video").At(ui::Left, {34, 0}).Hidden();

        // The tick, the goods, the chest and the reward anchor share the point (0, 58), so moving
        // one means moving the others.
        self.tickRoot = kit::Icon(card, "check", 150).At(0, 58);
        self.lockSprite = Sprite::Named("lock");
        self.unlockedSprite = Sprite::Named("lock_open");
        self.lockImage = kit::Icon(card, self.lockSprite, 96).At(ui::TopRight, {-34, -38});
        self.rewardFxAnchor = kit::Box(card, {10, 10}, "rewardFx").At(0, 58);

        // Half the bubble's height plus 30 puts its middle 180 above the card's top, which leaves
        // 30 between the two.
        const auto panel = [&](float x, Ref<Node>& root, Ref<Node>& content) {
            const kit::Widget bubble = kit::Bubble(card, PanelSize).At(ui::Top, {x, PanelSize.y / 2 + 30});
            root = bubble;
            content = kit::Grid(bubble, 2, Vec2(SmallestIcon), {4, 4});
            bubble->SetActive(false);
        };
        // The left panel is shifted 50 to the right and the right panel 50 to the left, so on the
        // outer columns each can lean towards the popup's middle.
        panel(CardSize.x * 0.2f, self.chestPanelLeftRoot, self.chestPanelLeftContent);
        panel(-CardSize.x * 0.2f, self.chestPanelRightRoot, self.chestPanelRightContent);
    });
}

Ref<EndlessStitchInfoPanel> EndlessStitchInfoPanel::Build(Node& parent) {
    const kit::Widget panel = kit::Bubble(parent, InfoPanelSize).Named("EndlessStitchInfoPanel").Hidden();
    return AssembleOn<EndlessStitchInfoPanel>(panel, [&](EndlessStitchInfoPanel& self, Node&) {
        self.root = panel;
        self.list = kit::Column(panel, 4);
        self.itemTemplate = [](Node& list, std::string text) {
            kit::Label(list, std::move(text), InfoItemFont).Size(InfoItemSize);
        };
    });
}

Ref<EndlessStitchPopup> EndlessStitchPopup::Build(Node& parent) {
    return Assemble<EndlessStitchPopup>(parent, "EndlessStitchPopup", [](EndlessStitchPopup& self, Node& root) {
        const kit::Popup popup(root, "Endless Stitch", {.ribbon = kit::Go});
        popup.Exit().OnClick(self, &EndlessStitchPopup::ExitBtnPressed);
        self.timerText = kit::TimerTag(popup, {}, {300, 80});
        kit::Label(popup, "Take the cards one by one, each opens the next!", 46).Size({kit::PopupInnerWidth, 120});

        const kit::Widget cards = kit::Well(popup, {kit::PopupInnerWidth + 40, CardsHeight}, kit::Linen);
        self.cardsContainer = cards;
        for (int slot = 0; slot < WindowSize; ++slot) {
            // Slot 4 gives 4 % 3 - 1 = 0, so x is 0 and y is -220. Every slot from 3 on goes to
            // the lower row, so a slot 6 would land on slot 3: this grid holds six at most.
            const float x = SlotSpacing.x * static_cast<float>(slot % 3 - 1);
            const float y = SlotSpacing.y * (slot < 3 ? 0.5f : -0.5f);
            self.cardSlots.push_back(kit::Box(cards, CardSize, fmt::format("slot{}", slot)).At(x, y));
        }
        kit::Space(popup, 20);
        self.overlayRoot = kit::Group(root, "overlayRoot");
        self.infoPanel = EndlessStitchInfoPanel::Build(*self.overlayRoot);
        // Comes last, when the timer text, the slots, the overlay and the info panel are already
        // set.
        self.Wire(popup);
    });
}

}  // namespace vintral
