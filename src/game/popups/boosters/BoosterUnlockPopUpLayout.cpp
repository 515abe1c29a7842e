/*
 * Builds the hidden popup that announces a new booster, and prepares one control record per
 * booster id. The records are filled first, then heading, clip screen, description and claim
 * button are added to the popup. Wire comes last and leaves the finished popup hidden until it is
 * opened.
 */
#include "engine/ui/Image.h"
#include "game/boosters/BoosterKind.h"
#include "game/boosters/bar/BoosterLook.h"
#include "game/kit/Kit.h"
#include "game/popups/boosters/BoosterUnlockPopUp.h"

namespace vintral {
namespace {

BoosterUnlockControl ControlOf(int boosterId) {
    const BoosterLook look = BoosterLook::Of(boosterId);
    // The look's picture name serves twice, for the sprite and for the clip, so the two have to
    // share it.
    return {.header = look.title,
            .headerFontSize = kit::TitleSize,
            .description = look.info,
            .descFontSize = kit::BodySize,
            .icon = Sprite::Named(look.picture),
            .videoClip = look.picture,
            .boosterId = boosterId};
}

}  // namespace

Ref<BoosterUnlockPopUp> BoosterUnlockPopUp::Build(Node& parent) {
    return Assemble<BoosterUnlockPopUp>(parent, "BoosterUnlockPopUp", [](BoosterUnlockPopUp& self, Node& root) {
        // Pushed in id order, so that index and boosterId agree: entry 0 holds the control of
        // booster 0.
        for (int id = 0; id < BoosterId::Count; ++id) self.boosterUnlockControls.push_back(ControlOf(id));

        const kit::Popup popup(root, "New Booster!");
        popup.Exit().OnClick(self, &BoosterUnlockPopUp::ExitPressed);

        const kit::Widget heading = kit::Row(popup, 28);
        const kit::Widget prize = kit::Box(heading, Vec2(190));
        kit::Rays(prize, 330);
        self.iconImage = kit::Icon(prize, "scissors", 190);
        self.headerText = kit::Heading(heading, "");

        self.AddScreen(popup);
        self.descriptionText = kit::Label(popup).Size({kit::PopupInnerWidth, 150});
        self.btn = kit::Button(popup, "btn", "Claim").OnClick(self, &BoosterUnlockPopUp::ClaimPressed);
        self.Wire(popup);
    });
}

}  // namespace vintral
