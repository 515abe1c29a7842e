/*
 * Builds a popup that offers to continue for coins, over a bare backdrop and a small HUD whose
 * "Open" button brings the popup up. Offer::Build assembles the node tree and fills the
 * component's references, which Open and Pay then use. Coins and price live in the Offer and
 * survive Close and Open, since closing only deactivates the node.
 */
#include "game/kit/Kit.h"
#include "playtest/gallery/Gallery.h"

namespace vintral::gallery {
namespace {

/// An offer to play on, at a price that doubles.
class Offer final : public Component {
public:
    static Ref<Offer> Build(Node& parent);

    void Open() {
        node.SetActive(true);
        // Starts from transparent on every opening, because the last fade left the alpha at 1.
        canvasGroup->alpha = 0;
        tween::Fade(canvasGroup, 1, 0.15f);
    }

private:
    void Close() { node.SetActive(false); }

    void Pay() {
        // The first payment takes 1240 to 340 coins and the price from 900 to 1800, so the button
        // locks. The check comes after both changes, as it is about the next payment.
        _coins -= _price;
        _price *= 2;
        coinText->SetNumber(_coins);
        priceText->SetNumber(_price);
        playButton->interactable = _price <= _coins;
        kit::Recolor(canvasGroup, kit::Hard);
    }

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Button> playButton;
    Ref<ui::Text> priceText;
    Ref<ui::Text> coinText;
    // The coin pill in Build spells out this number as text, so change both together; the price
    // label takes its number from _price.
    int _coins = 1240;
    int _price = 900;
};

void AddSlots(NodeArg parent) {
    const kit::Widget well = kit::Well(parent, {kit::PopupInnerWidth, 400}, kit::Table);
    const kit::Widget slots = kit::Grid(well, 5, {136, 136}, {16, 40});
    for (const char* content : {"yarn_ball", "spool", "", "", "", "", "", "spool", "yarn_ball", "spool"}) {
        kit::Icon(kit::Plate(slots, {}, kit::Shade(kit::Frame, 0.3f)), content, 112);
    }
}

Ref<Offer> Offer::Build(Node& parent) {
    return Assemble<Offer>(parent, "Offer", [](Offer& self, Node& root) {
        const kit::Popup popup(root, "Out of Space");
        self.canvasGroup = popup;
        popup.Exit().OnClick(self, &Offer::Close);

        AddSlots(popup);
        kit::Label(popup, "Clear 2 spaces and keep playing");
        // Into stores the button itself in playButton, while the closing ["price"] picks out its
        // label for priceText.
        self.priceText = kit::PriceButton(popup, "playButton", "Play On", self._price)
                             .Into(self.playButton)
                             .GreyWhenLocked()
                             .OnClick(self, &Offer::Pay)["price"];
        self.coinText = kit::Pill(root, "1240", "coin", {260, 96}).At(ui::TopLeft, {205, -150});
    });
}

}  // namespace

void BuildPopup() {
    const Ref<Offer> offer = Offer::Build(kit::LayerRoot(kit::Layer::Popups));

    kit::Background(kit::LayerRoot(kit::Layer::Backdrop));
    Node& hud = kit::LayerRoot(kit::Layer::Hud);
    kit::Ribbon(hud, "Level 24", kit::Hard, {420, 130}).At(ui::Top, {0, -150});
    kit::IconButton(hud, "settingsButton", "gear").At(ui::TopRight, {-120, -150});
    kit::Button(hud, "openButton", "Open").At(ui::Bottom, {0, 300}).OnClick(*offer, &Offer::Open);
}

}  // namespace vintral::gallery
