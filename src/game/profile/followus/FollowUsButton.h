#pragma once

#include "game/kit/Ui.h"
#include "game/profile/followus/FollowUsManager.h"

namespace vintral {

/// One network's button in the follow-us popup: it opens the game's page there, and pays the first time.
class FollowUsButton final : public Component {
public:
    using SocialMedia = FollowUsManager::SocialMedia;

    static Ref<FollowUsButton> Build(Node& parent, SocialMedia socialMedia);

    void OnButtonPressed();

    SocialMedia socialMedia = SocialMedia::Instagram;

private:
    void OnEnable() override;
    void ShowRewardSection(bool shown);

    Ref<ui::Text> descriptionText;
    Ref<ui::Text> rewardAmountText;
    Ref<Node> rewardSection;
    int _rewardCoinAmount = 0;
};

}  // namespace vintral
