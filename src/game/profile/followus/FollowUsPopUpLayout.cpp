/*
 * Builds the invitation's node tree from top to bottom: a picture with the reward in a speech
 * bubble, the descriptive text, and a column of follow buttons. Both labels start without their
 * real content, which FollowUsPopUp::OnStart writes from the configured reward.
 */
#include "game/kit/Kit.h"
#include "game/profile/followus/FollowUsButton.h"
#include "game/profile/followus/FollowUsPopUp.h"

namespace vintral {

Ref<FollowUsPopUp> FollowUsPopUp::Build(Node& parent) {
    return Assemble<FollowUsPopUp>(parent, "FollowUsPopUp", [](FollowUsPopUp& self, Node& root) {
        const kit::Popup popup(root, "Follow Us!");
        self.Wire(popup);
        popup.Exit().OnClick(self, &FollowUsPopUp::Close);

        // A phone with the reward on its screen.
        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 380}, kit::Table).Clipped();
        kit::Rays(well, 900, colors::White);
        kit::Icon(well, "📱", 280).At(-170, 0);
        const kit::Widget bubble = kit::Bubble(well, {360, 170}, ui::Left).At(170, 30);
        const kit::Widget reward = kit::Row(bubble, 12);
        kit::Icon(reward, "coin", 96);
        // The zero stands only until OnStart replaces it, for example with "+100" for a reward of
        // 100.
        self.amountText = kit::Label(reward, "+0", kit::TitleSize);
        kit::Icon(well, "💛", 80).At(300, -125);

        self.descriptionText = kit::Label(popup).Width(kit::PopupInnerWidth);
        const kit::Widget buttons = kit::Column(popup, 28);
        // A network that is not in this list gets no button, even if the enum has it.
        for (const auto socialMedia : {FollowUsButton::SocialMedia::Instagram, FollowUsButton::SocialMedia::Facebook,
                                       FollowUsButton::SocialMedia::Tiktok}) {
            FollowUsButton::Build(buttons, socialMedia);
        }
    });
}

}  // namespace vintral
