/*
 * Builds the offer's panel with its warnings and buttons, and stores the parts that the popup's
 * behaviour later moves, fades and fills in.
 */
#include "engine/ui/PointerArea.h"
#include "game/kit/Kit.h"
#include "game/menus/fail/AreYouSureFailurePopUp.h"
#include "game/menus/fail/RescueCardSlider.h"

namespace vintral {

Ref<AreYouSureFailurePopUp> AreYouSureFailurePopUp::Build(Node& parent) {
    using Self = AreYouSureFailurePopUp;
    return Assemble<Self>(parent, "AreYouSureFailurePopUp", [](Self& self, Node& root) {
        const kit::Popup popup(root, "Are You Sure?");
        self.panel = popup;
        popup.Exit().OnClick(self, &Self::ExitPressed);
        self.lifeIcon = kit::Icon(kit::Well(popup, {kit::PopupInnerWidth, 400}), "heart_broken", 270);
        const kit::Widget warnings = kit::Column(popup, 8);
        self.textProgress = kit::Label(warnings, "You will lose your progress");
        self.textLife = kit::Label(warnings, "and a life!").Colored(kit::Danger);
        // The 0 is a placeholder: Open writes the real price each time.
        self.priceTxt = kit::PriceButton(popup, "keepPlayingButton", "Play On", 0, kit::Go, {700, kit::LargeButton.y})
                            .OnClick(self, &Self::PlayPressed)["price"];
        kit::Button(popup, "giveUpButton", "Give Up", kit::Linen, {400, 124}).OnClick(self, &Self::GiveUpPressed);

        // Keep this height equal to HoldTextY, where each reset puts the label back.
        self.holdToSeeTxt = kit::Label(popup, "Hold to see the board").Named("holdToSeeTxt").Outlined().At(0, -900);
        // The cards hang under the root and not the panel, so lifting the panel does not carry
        // them along.
        self.rescueCards = RescueCardSlider::Build(root, RescueCardHost::AreYouSureFailure, {kit::PopupWidth, 520});
        // The group sits on the root, so holding to see the board fades the panel and the cards
        // together.
        self.holdToSeeCanvasGroup = kit::Widget(root);
        auto& area = popup.Dim()->Add<ui::PointerArea>();
        area.onPress.Subscribe(&self, &Self::OnDown);
        area.onRelease.Subscribe(&self, &Self::OnUp);
        self.Wire(popup);
    });
}

}  // namespace vintral
