#include "game/kit/Kit.h"
#include "game/menus/effects/IconAnimations.h"
#include "game/popups/framework/PopUpVideo.h"
#include "game/popups/general/NoAdsPopUp.h"

namespace vintral {

Ref<NoAdsPopUp> NoAdsPopUp::Build(Node& parent) {
    return Assemble<NoAdsPopUp>(parent, "NoAdsPopUp", [](NoAdsPopUp& self, Node& root) {
        const kit::Popup popup(root, "No Ads");
        self.extBtn = popup.Exit().Hidden().OnClick(self, &NoAdsPopUp::ExtBtnPressed);

        // As tall as the clip for its width, which runs from the fabrics down to the bobbins' tray.
        self.video = PopUpVideo::Build(popup, {kit::PopupInnerWidth, 860}, "no_ads");
        // Beside the fabrics, clear of the slots and the bobbins that jump into them.
        const kit::Widget badge = kit::Box(self.video, Vec2(220), "badge").At(ui::TopRight, {-70, -330});
        kit::Halo(badge, 340, colors::White);
        badge->Add<AnimateNoAds>().noAdsIcon = kit::Icon(badge, "no_ads", 220);

        const kit::Widget words = kit::Column(popup, 10);
        kit::Label(words, "Play without interruptions!", 64);
        kit::Label(words, "You can still choose to watch for rewards.", 42).Colored(kit::FadedInk);

        const kit::Widget buy = kit::Button(popup, "buyButton", {}).Shining().Into(self.buyButton, self.priceText);
        self.circleLoadingImg = kit::Icon(buy, "yarn_ball", 110).Hidden();
        self.Wire(popup);
    });
}

}  // namespace vintral
