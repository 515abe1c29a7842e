#pragma once

#include "game/foundation/Singleton.h"
#include "game/foundation/save/Saved.h"
#include "game/profile/followus/FollowUsRemoteConfig.h"

namespace vintral {

class FollowUsPopUp;

/// Invites the player to follow the game's pages and pays once for each. Each time the home screen opens it decides
/// whether the next landing shows the invitation by itself.
class FollowUsManager final : public Singleton<FollowUsManager> {
public:
    enum class ForcePopupReason { None = 0, FirstUnlock = 1, ForceShow = 2 };
    enum class SocialMedia { Instagram = 0, Facebook = 1, Tiktok = 2 };

    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};

    /// The request rule, each time the home screen opens.
    void OpenPopUp();
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    /// Builds the popup, opens it and remembers that it was shown at this level.
    Ref<FollowUsPopUp> InstantiateAndOpenPopUp();
    static int rewardCoinAmount();
    void DebugResetFollowData();

    /// The game's page on each network.
    static std::string_view PageUrl(SocialMedia socialMedia);
    /// The name that analytics and the coin ledger know it by.
    static std::string_view AnalyticsName(SocialMedia socialMedia);
    static std::string_view SourceName(SocialMedia socialMedia);
    static const Saved<bool>& RewardGranted(SocialMedia socialMedia);

    /// The game's pages.
    static constexpr std::string_view InstagramUrl = "https://www.instagram.com/tamselgame";
    static constexpr std::string_view FacebookUrl = "https://www.facebook.com/tamselgame";
    static constexpr std::string_view TiktokUrl = "https://www.tiktok.com/@tamselgame";

private:
    void OnCreate() override;
    void OnStart() override;
    static bool IsLevelListed(int level);

    FollowUsRemoteConfig _remoteConfig;
    int _minLevelToShowPopUp = 0;
};

}  // namespace vintral
