/*
 * Builds the result panel: a shop picture with a verdict on it, a line of text and an OK button.
 * The texts start empty because SetState fills them.
 */
#include "game/economy/purchasing/PurchaseStatePanel.h"
#include "game/kit/Kit.h"
#include "game/kit/Styles.h"

namespace vintral {
namespace {

// A coloured disc with a mark, returned so that the whole of it can be switched on or off.
kit::Widget Verdict(NodeArg parent, const char* mark, Color color) {
    const kit::Widget disc = kit::styles::Rimmed(parent, "verdict", Vec2(150), color).At(130, -85);
    kit::Icon(disc, mark, 92);
    return disc;
}

}  // namespace

Ref<PurchaseStatePanel> PurchaseStatePanel::Build(Node& parent) {
    return Assemble<PurchaseStatePanel>(parent, "PurchaseStatePanel", [](PurchaseStatePanel& self, Node& root) {
        const kit::Popup popup(root, "");
        self.purchaseStateHeaderText = popup.Title();
        popup.Exit().OnClick(self, &PurchaseStatePanel::ExtPressed);

        const kit::Widget picture = kit::Well(popup, {kit::PopupInnerWidth, 400}, kit::Table);
        kit::Icon(picture, "shop", 300);
        // Both verdicts sit in the same spot, so SetState must leave just one of them active.
        self.iconSuccess = Verdict(picture, "check", kit::Go);
        self.iconFailure = Verdict(picture, "close", kit::Danger);
        self.purchaseStateText = kit::Label(popup, "", kit::ButtonSize);
        // OK and the exit button share one handler, so both leave through Close.
        kit::Button(popup, "okButton", "OK", kit::Neutral, kit::HalfButton)
            .OnClick(self, &PurchaseStatePanel::ExtPressed);
        self.Wire(popup);
    });
}

}  // namespace vintral
