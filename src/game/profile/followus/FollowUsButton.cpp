/*
 * Makes one social network's button, which opens that network's page and grants coins once. Build
 * fixes the network and the look, OnEnable reads the saved flag and the configured amount to
 * decide whether the reward line shows, and OnButtonPressed pays and sets the flag. The flag lives
 * in PlayerData and is reached through FollowUsManager, so it outlasts the button.
 */
#include "game/profile/followus/FollowUsButton.h"

#include "game/economy/currencies/Inventory.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/kit/Kit.h"
#include "services/device/Links.h"

namespace vintral {

namespace {

/// Where the network's name sits in its button, with the reward under it and without.
constexpr float DescriptionYWithReward = 26;
constexpr float DescriptionYAlone = 8;
constexpr Vec2 ButtonSize{kit::PopupInnerWidth, 210};

struct Look {
    const char* name;
    const char* caption;
    const char* picture;
    Color color;
};

// Instagram leaves the switch and shares the final return, which also covers a value outside the
// enum. FollowUsManager::RewardGranted falls back the same way, so look and flag agree.
Look LookOf(FollowUsButton::SocialMedia socialMedia) {
    switch (socialMedia) {
        case FollowUsButton::SocialMedia::Facebook: return {"facebookButton", "Facebook", "👍", kit::Neutral};
        case FollowUsButton::SocialMedia::Tiktok: return {"tiktokButton", "TikTok", "🎵", kit::ExtremeHard};
        case FollowUsButton::SocialMedia::Instagram: break;
    }
    return {"instagramButton", "Instagram", "📸", kit::Accent};
}

}  // namespace

Ref<FollowUsButton> FollowUsButton::Build(Node& parent, SocialMedia socialMedia) {
    const Look look = LookOf(socialMedia);
    const kit::Widget felt = kit::Felt(parent, ButtonSize, look.color).AsButton(look.name);
    return AssembleOn<FollowUsButton>(felt, [&](FollowUsButton& self, Node& root) {
        // OnEnable and OnButtonPressed choose the flag, page and names by this field, whose
        // default is Instagram; left unset, every button would act for that network.
        self.socialMedia = socialMedia;
        kit::Widget(root).OnClick(self, &FollowUsButton::OnButtonPressed);
        kit::Disc(root, 160).At(ui::Left, {120, 0});
        kit::Icon(root, look.picture, 120).At(ui::Left, {120, 0});
        const kit::Widget words = kit::Box(root, {ButtonSize.x - 260, ButtonSize.y}, "words").At(90, 0);
        self.descriptionText = kit::Label(words, look.caption, kit::ButtonSize).Size({ButtonSize.x - 280, 90});
        const kit::Widget reward = kit::Row(words, 10).Named("reward").At(0, -52);
        kit::Icon(reward, "coin", 64);
        self.rewardAmountText = kit::Label(reward, "+0", kit::BodySize);
        self.rewardSection = reward;
    });
}

// The amount is kept in _rewardCoinAmount, so a press pays the number written on the label. Once
// the reward is granted the amount is not read at all.
void FollowUsButton::OnEnable() {
    if (FollowUsManager::RewardGranted(socialMedia).Get()) return ShowRewardSection(false);
    _rewardCoinAmount = FollowUsManager::rewardCoinAmount();
    rewardAmountText->SetText("+" + std::to_string(_rewardCoinAmount));
    ShowRewardSection(true);
}

// The caption moves with the reward line: at 26 it leaves room for the coins below, at 8 it stands
// alone near the middle.
void FollowUsButton::ShowRewardSection(bool shown) {
    rewardSection->SetActive(shown);
    kit::Widget(descriptionText->node).At(ui::Center, {0, shown ? DescriptionYWithReward : DescriptionYAlone});
}

// The page opens and the event is sent on every press; only the coins depend on the flag. The flag
// is read again here rather than remembered from OnEnable, and is set right after paying, so a
// second press pays nothing.
void FollowUsButton::OnButtonPressed() {
    const OlvendSDK::Params parameters =
        OlvendSDK::Params::New().Set("value_string1", std::string(FollowUsManager::AnalyticsName(socialMedia)));
    device::Links::Open(std::string(FollowUsManager::PageUrl(socialMedia)));
    AnalyticsManager::Event("social_media_pop_up_button_clicked", PlayerData::LevelNumber(), parameters);
    const Saved<bool>& granted = FollowUsManager::RewardGranted(socialMedia);
    if (!granted.Get()) {
        Inventory::Coin.Add(_rewardCoinAmount, std::string(FollowUsManager::SourceName(socialMedia)), true);
        granted.Set(true);
    }
    ShowRewardSection(false);
}

}  // namespace vintral
