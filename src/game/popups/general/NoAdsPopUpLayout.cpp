#include "game/kit/Kit.h"
#include "game/menus/effects/IconAnimations.h"
#include "game/popups/framework/PopUpVideo.h"
#include "game/popups/general/NoAdsPopUp.h"

namespace vintral {

Ref<NoAdsPopUp> NoAdsPopUp::Build(Node& parent) {
    return Assemble<NoAdsPopUp>(parent, "NoAdsPopUp", [](NoAdsPopUp& self, Node& root) {
        const kit::Popup popup(root, "No Ads");
        self.extBtn = popup.Exit().Hidden().OnClick(self, &NoAdsPopUp::ExtBtnPressed);

        self.video = PopUpVideo::Build(popup, {kit::PopupInnerWidth, 700}, "no_ads");
        const kit::Widget badge = kit::Box(self.video, Vec2(260), "badge").At(ui::BottomRight, {-90, 70});
        kit::Halo(badge, 400, colors::White);
        badge->Add<AnimateNoAds>().noAdsIcon = kit::Icon(badge, "no_ads", 260);

        const kit::Widget words = kit::Column(popup, 10);
        kit::Label(words, "Play without interruptions!", 64);
        kit::Label(words, "You can still choose to watch for rewards.", 42).Colored(kit::FadedInk);

        const kit::Widget buy = kit::Button(popup, "buyButton", {}).Shining().Into(self.buyButton, self.priceText);
        self.circleLoadingImg = kit::Icon(buy, "yarn_ball", 110).Hidden();
        self.Wire(popup);
    });
}

}  // namespace vintral
