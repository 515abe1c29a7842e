/*
 * Decides when the follow-us popup should appear by itself, opens it, and maps each network to its
 * page, names and reward flag. When the main menu opens, OpenPopUp only leaves a reason in
 * ForcePopupForNextLanding; the landing step then consumes that reason and calls
 * InstantiateAndOpenPopUp. That method records the popup as seen, together with the level, and
 * OpenPopUp reads both records to avoid asking twice.
 */
#include "game/profile/followus/FollowUsManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Strings.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Layers.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/profile/followus/FollowUsForcePopupShowStep.h"
#include "game/profile/followus/FollowUsPopUp.h"

namespace vintral {

namespace {

bool EveryRewardGranted() {
    return PlayerData::IsInstagramRewardGranted.Get() && PlayerData::IsFacebookRewardGranted.Get() &&
           PlayerData::IsTiktokRewardGranted.Get();
}

}  // namespace

void FollowUsManager::OnCreate() {
    Singleton::OnCreate();
    MainMenuOpening.Join("FollowUsManager.OpenPopUp", *this, [this] { OpenPopUp(); });
    LandingStepOrder.Join("FollowUsForcePopupShowStep", *this,
                          [] { return std::make_unique<FollowUsForcePopupShowStep>(); });
}

void FollowUsManager::OnStart() {
    _remoteConfig = RemoteManager::RecordOrDefault<FollowUsRemoteConfig>();
    _minLevelToShowPopUp = _remoteConfig.minLevelToShow;
}

// Opens nothing itself. The first showing needs only the minimum level and the enabled switch;
// later ones also need an unclaimed reward and a listed level at which the popup has not yet been
// shown. With levelsToForceShow of 20 and 40 and "20" already saved, level 20 schedules nothing
// and level 40 does.
void FollowUsManager::OpenPopUp() {
    const int level = PlayerData::LevelNumber();
    if (level < _minLevelToShowPopUp || !_remoteConfig.enabled) return;
    if (!PlayerData::HasSeenFollowUsPopUp.Get()) {
        SchedulePopupForNextLanding(ForcePopupReason::FirstUnlock);
    } else if (!EveryRewardGranted() &&
               std::ranges::find(_remoteConfig.levelsToForceShow, level) != _remoteConfig.levelsToForceShow.end() &&
               !IsLevelListed(level)) {
        SchedulePopupForNextLanding(ForcePopupReason::ForceShow);
    }
}

// Reading also clears the request, so one request leads to one showing and a second call gets
// None.
FollowUsManager::ForcePopupReason FollowUsManager::ConsumeAutoPopupForNextLanding() {
    const ForcePopupReason reason = *ForcePopupForNextLanding;
    ForcePopupForNextLanding = ForcePopupReason::None;
    return reason;
}

// Entries are compared as whole numbers, so level 2 is not found in "12,20" as a text search would
// find it. Spaces around an entry are trimmed, and one that is not entirely a number, such as
// "20x", is passed over.
bool FollowUsManager::IsLevelListed(int level) {
    for (const std::string& entry : engine::Split(PlayerData::FollowUsForceSeenOnLevels.Get(), ',')) {
        int listed = 0;
        const std::string_view number = engine::Trim(entry);
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), listed);
        if (error == std::errc() && end == number.data() + number.size() && listed == level) return true;
    }
    return false;
}

// Builds a new popup on each call. Without a PopUpManager it still opens, but with no black screen
// behind it.
Ref<FollowUsPopUp> FollowUsManager::InstantiateAndOpenPopUp() {
    const Ref<FollowUsPopUp> popup = FollowUsPopUp::Build(kit::LayerRoot(kit::Layer::Popups));
    if (const auto popups = PopUpManager::Instance()) {
        popups->OpenWithBlackScreen(*popup);
    } else {
        popup->Open();
    }
    PlayerData::HasSeenFollowUsPopUp.Set(true);
    const int level = PlayerData::LevelNumber();
    // The level is recorded whatever the reason was, so a first showing at level 20 also uses up a
    // forced one there. The check keeps the list free of duplicates: "5" becomes "5,20" once.
    if (!IsLevelListed(level)) {
        const std::string seen = PlayerData::FollowUsForceSeenOnLevels.Get();
        PlayerData::FollowUsForceSeenOnLevels.Set(seen.empty() ? std::to_string(level)
                                                               : seen + "," + std::to_string(level));
    }
    AnalyticsManager::Event("social_media_pop_up_forced", level);
    return popup;
}

// Gives 0 when no manager exists, so a button can ask without checking first.
int FollowUsManager::rewardCoinAmount() {
    const Ref<FollowUsManager> manager = Instance();
    return manager ? manager->_remoteConfig.rewardCoinAmount : 0;
}

void FollowUsManager::DebugResetFollowData() {
    PlayerData::HasSeenFollowUsPopUp.Set(false);
    PlayerData::IsInstagramRewardGranted.Set(false);
    PlayerData::IsFacebookRewardGranted.Set(false);
    PlayerData::IsTiktokRewardGranted.Set(false);
    PlayerData::FollowUsForceSeenOnLevels.Set("");
}

std::string_view FollowUsManager::PageUrl(SocialMedia socialMedia) {
    switch (socialMedia) {
        case SocialMedia::Instagram: return InstagramUrl;
        case SocialMedia::Facebook: return FacebookUrl;
        case SocialMedia::Tiktok: return TiktokUrl;
    }
    return {};
}

std::string_view FollowUsManager::AnalyticsName(SocialMedia socialMedia) {
    switch (socialMedia) {
        case SocialMedia::Instagram: return "Instagram";
        case SocialMedia::Facebook: return "Facebook";
        case SocialMedia::Tiktok: return "TikTok";
    }
    return {};
}

// TikTok is spelled "Tiktok" here and "TikTok" in AnalyticsName. This one goes to Inventory as the
// source of the coins, the other into the button's event, so they are not interchangeable.
std::string_view FollowUsManager::SourceName(SocialMedia socialMedia) {
    switch (socialMedia) {
        case SocialMedia::Instagram: return "Instagram";
        case SocialMedia::Facebook: return "Facebook";
        case SocialMedia::Tiktok: return "Tiktok";
    }
    return {};
}

// Returns a reference to the saved value itself, so a caller's Set changes the player's data and
// not a copy.
const Saved<bool>& FollowUsManager::RewardGranted(SocialMedia socialMedia) {
    switch (socialMedia) {
        case SocialMedia::Facebook: return PlayerData::IsFacebookRewardGranted;
        case SocialMedia::Tiktok: return PlayerData::IsTiktokRewardGranted;
        case SocialMedia::Instagram: break;
    }
    return PlayerData::IsInstagramRewardGranted;
}

}  // namespace vintral
