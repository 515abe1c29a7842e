/*
 * Keeps one rewarded advert's record and sends it to Olvend when the player taps, when playing
 * fails and when the video is skipped. ShowTapped stores the category, source and item, which stay
 * in the record for the later events until RefreshAd clears them. Change sets event type and
 * result together and logs them, and Fire sends the fields as they stand.
 */
#include "services/mediation/reports/BrevandRewardedAd.h"

#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {
namespace {

namespace RewardedAdEventType {
constexpr std::string_view Tapped = "ad_placement_rewarded_ad_tapped";
constexpr std::string_view ShowFailed = "ad_placement_rewarded_ad_show_failed";
constexpr std::string_view Skipped = "ad_placement_rewarded_ad_skipped";
constexpr std::string_view TypeImpression = "ad_placement_rewarded_ad_impression";
}  // namespace RewardedAdEventType

}  // namespace

// Replaces the whole record, so the adUuid is new and category, item, source and mediation info
// are empty until set again.
void BrevandRewardedAd::RefreshAd() {
    *this = BrevandRewardedAd();
    Trace("RefreshAd");
}

// The result is not touched, so a tap straight after a refresh is sent with -1.
void BrevandRewardedAd::ShowTapped(RewardedAdCategory category, RewardedAdSource source, std::string item) {
    _eventType = RewardedAdEventType::Tapped;
    _category = EnumName(category);
    _source = EnumName(source);
    _item = std::move(item);
    Trace("ShowTapped");
    Fire();
}

void BrevandRewardedAd::VideoShown(const Ilrd& ilrd) {
    // The mediation info must be set before Change, because Change logs it.
    SetMediationInfo(ilrd);
    Change("VideoShown", RewardedAdEventType::Tapped, RewardedAdResult::Success);
}

void BrevandRewardedAd::VideoFailedToPlay() {
    Change("VideoFailedToPlay", RewardedAdEventType::ShowFailed, RewardedAdResult::ShowFailed);
    Fire();
}

void BrevandRewardedAd::VideoSkipped() {
    Change("VideoSkipped", RewardedAdEventType::Skipped, RewardedAdResult::Success);
    Fire();
}

void BrevandRewardedAd::Impression() {
    Change("Impression", RewardedAdEventType::TypeImpression, RewardedAdResult::Success);
}

void BrevandRewardedAd::Change(std::string_view operation, std::string_view eventType, RewardedAdResult result) {
    _eventType = eventType;
    _result = static_cast<int>(result);
    Trace(operation);
}

void BrevandRewardedAd::Trace(std::string_view operation) const {
    LogTag{"BrevandRewardedAd"}("{} category: {}, item: {}, {}", operation, _category, _item, Describe());
}

void BrevandRewardedAd::Fire() const {
    Olvend::RewardedEvent(_eventType, CurrentLevel(), _category, _source, _item, adUuid, _result, mediation_info);
}

}  // namespace BrevandGames::Advertisements
