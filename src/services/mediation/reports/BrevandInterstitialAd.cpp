/*
 * Keeps one interstitial's record in step with the advert's life and sends it to Olvend at chosen
 * points. RefreshAd starts a new record, and the later calls fill in the same one, so the events
 * sent between two refreshes share one adUuid. Most steps go through Change, which sets event type
 * and result together and logs them. Fire then sends whatever the fields hold at that moment, so
 * fields must be set before it is called.
 */
#include "services/mediation/reports/BrevandInterstitialAd.h"

#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {
namespace {

namespace InterstitialAdEventType {
constexpr std::string_view TypeShowCalled = "ad_placement_interstitial_ad_show_called";
constexpr std::string_view ShowFailed = "ad_placement_interstitial_ad_show_failed";
constexpr std::string_view Closed = "ad_placement_interstitial_ad_closed";
constexpr std::string_view TypeImpression = "ad_placement_interstitial_ad_impression";
}  // namespace InterstitialAdEventType

}  // namespace

// Assigning a newly built object runs the base constructor, which draws a new adUuid, and puts the
// result back to -1 and the texts back to empty.
void BrevandInterstitialAd::RefreshAd() {
    *this = BrevandInterstitialAd();
    Trace("RefreshAd");
}

// Leaves the result alone, so straight after a refresh the event carries -1.
void BrevandInterstitialAd::ShowCalled(InterstitialAdSource source) {
    _eventType = InterstitialAdEventType::TypeShowCalled;
    _source = EnumName(source);
    Trace("ShowCalled");
    Fire();
}

void BrevandInterstitialAd::VideoAdReady(const Ilrd& ilrd) {
    SetMediationInfo(ilrd);
    Trace("VideoAdReady");
}

// Passes the present event type back in, so only the result changes, to 1. Nothing is sent here.
void BrevandInterstitialAd::VideoFailedToLoad() {
    Change("VideoFailedToLoad", _eventType, InterstitialAdResult::LoadFailed);
}

void BrevandInterstitialAd::VideoShown() {
    Change("VideoShown", InterstitialAdEventType::TypeShowCalled, InterstitialAdResult::Success);
}

void BrevandInterstitialAd::VideoFailedToPlay() {
    Change("VideoFailedToPlay", InterstitialAdEventType::ShowFailed, InterstitialAdResult::ShowFailed);
    Fire();
}

void BrevandInterstitialAd::VideoClosed() {
    Change("VideoClosed", InterstitialAdEventType::Closed, InterstitialAdResult::Success);
    Fire();
}

void BrevandInterstitialAd::Impression() {
    Change("Impression", InterstitialAdEventType::TypeImpression, InterstitialAdResult::Success);
}

void BrevandInterstitialAd::Change(std::string_view operation, std::string_view eventType,
                                   InterstitialAdResult result) {
    // The field is a view and owns no text. The constants above live as long as the program, so a
    // caller must not pass a temporary string.
    _eventType = eventType;
    _result = static_cast<int>(result);
    Trace(operation);
}

void BrevandInterstitialAd::Trace(std::string_view operation) const {
    LogTag{"BrevandInterstitialAd"}("{} {}", operation, Describe());
}

void BrevandInterstitialAd::Fire() const {
    Olvend::InterstitialEvent(_eventType, CurrentLevel(), _source, adUuid, _result, mediation_info);
}

}  // namespace BrevandGames::Advertisements
