/*
 * Passes on what the advert callbacks learn: event reports, notices to the publishing adapter, and
 * the revenue of paid impressions. Report adds the recent eCPMs to a record and sends it as JSON.
 * LogRevenue runs on the main thread for each paid impression, has RecordImpression note it and
 * describe its placement, and then hands the amount to the attribution, analytics, social and
 * publishing adapters and the revenue helpers. The publishing notices do nothing when that adapter
 * is absent.
 */
#include <utility>

#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/Common.h"
#include "services/mediation/reports/RevenueForwardingUtils.h"
#include "services/publisher/LtvManager.h"

namespace BrevandGames::Advertisements {
namespace {

// The enum's number is the index, so this order must follow that of AdFormat; the adUuids array in
// LogRevenue depends on the same order. A value above 2 makes at() throw.
XKAdFormat PublishingFormat(AdFormat format) {
    constexpr std::array Formats{XKAdFormat::Interstitial, XKAdFormat::Rewarded, XKAdFormat::Banner};
    return Formats.at(static_cast<size_t>(format));
}

// Shared by rewarded adverts and their replacements, so that both report their placement under the
// same keys.
void SetRewardedPlacement(Json& extra, std::string_view adUuid, std::string_view category, std::string_view source,
                          std::string_view item) {
    extra.Set("ad_uuid", adUuid)
        .Set("ad_placement_category", category)
        .Set("ad_placement_source", source)
        .Set("ad_placement_item", item);
}

}  // namespace

// Takes the record by value, so the eCPMs added here do not reach the caller's copy.
void BVAdvertisementManager::Report(std::string_view event, Ilrd ilrd) const {
    _recentEcpms.ApplyRecentEcpms(ilrd);
    Olvend::AdEventV2(event, ilrd.ConvertToJson());
}

// Gives the milliseconds since the show was asked for and clears the time, so one request is
// measured once. A show asked for 31.25 seconds ago gives 31250; a second call gives nullopt. The
// time runs from the request, so any wait before the advert appeared is included.
std::optional<int64_t> BVAdvertisementManager::TakeDisplayDuration(RequestTime& requestedAt) {
    const RequestTime start = std::exchange(requestedAt, std::nullopt);
    if (!start) return std::nullopt;
    return static_cast<int64_t>((DateTime::UtcNow() - *start).TotalMilliseconds());
}

void BVAdvertisementManager::PublishLoad(AdFormat format, const AdInfo& info, const Text& adUuid) const {
    if (!_publishingAdapter) return;
    _publishingAdapter->LogAdLoaded(adUuid, info.creativeId, info.latencyMs);
    _publishingAdapter->LogAdDetails(info.adUnitId, adUuid, info.networkName, PublishingFormat(format), info.revenue);
}

// The caller passes the uuid, since the record it comes from depends on the format.
void BVAdvertisementManager::PublishLoadFailure(const ErrorInfo& error, const Text& adUuid) const {
    if (_publishingAdapter) _publishingAdapter->LogAdLoadFailed(adUuid, error.latencyMs, error.code, error.message);
}

// The uuid is passed in because the record may have been refreshed by now;
// OnRewardedVideoFailedToPlayEvent saves it beforehand.
void BVAdvertisementManager::PublishShowFailure(const ErrorInfo& error, const AdInfo& info, const Text& adUuid) const {
    if (!_publishingAdapter) return;
    _publishingAdapter->LogAdShowFailed(adUuid, info.creativeId, info.latencyMs, error.code, error.message);
}

void BVAdvertisementManager::PublishClick(const AdInfo& info) const {
    if (_publishingAdapter) _publishingAdapter->LogAdClicked(info.adUnitId);
}

// Must run once per paid impression: RecordImpression, called while the attribution arguments are
// built, also marks the impression in the placement record.
void BVAdvertisementManager::LogRevenue(const AdInfo& details, AdFormat format) {
    if (!_attributionAdapter) return;
    _attributionAdapter->TrackAdRevenue({.source = AttributionAdapter::MediationRevenueSource,
                                         .revenue = details.revenue,
                                         .currency = Currency,
                                         .network = details.networkName,
                                         .unit = details.adUnitId,
                                         .placement = details.placement,
                                         .adFormat = details.adFormat,
                                         .adUnitId = details.adUnitId,
                                         .extraParameters = RecordImpression(details, format)});
    if (_revenueForwardingUtils) _revenueForwardingUtils->UpdateRevenue(details);
    if (_ltvManager) _ltvManager->UpdateRevenue(static_cast<float>(details.revenue));

    if (_analyticsAdapter) {
        // One object serves both analytics events, so their values cannot differ.
        const Json impression = Json::Object()
                                    .Set("ad_platform", _sdk->PlatformName())
                                    .Set("ad_source", details.networkName)
                                    .Set("ad_unit_name", details.adUnitId)
                                    .Set("ad_format", FormatName(format))
                                    .Set("value", details.revenue)
                                    .Set("currency", Currency);
        _analyticsAdapter->LogEvent("ad_impression", impression);
        _analyticsAdapter->LogEvent("custom_ad_impression", impression);
    }
    if (_socialAdapter) _socialAdapter->LogAdImpression(static_cast<float>(details.revenue), Currency);
    if (_publishingAdapter) {
        // Indexed by format like the array in PublishingFormat. Banners have no placement record,
        // so their uuid is empty.
        const std::array adUuids{_brevandInterstitialAd.adUuid, _brevandRewardedAd.adUuid, Text()};
        _publishingAdapter->LogAdImpression(details.adUnitId, adUuids.at(static_cast<size_t>(format)),
                                            PublishingFormat(format), details.networkName, details.networkPlacement,
                                            details.revenue, details.revenuePrecision);
    }
}

/// Notes the impression in its placement record, and gives what the attribution service is told of that.
Json BVAdvertisementManager::RecordImpression(const AdInfo& details, AdFormat format) {
    Json extra = Json::Object()
                     .Set("ad_format", FormatName(format))
                     .Set("network_placement", details.networkPlacement)
                     .Set("creative_id", details.creativeId);
    // A replacement has to be tested before the plain interstitial, since both arrive with the
    // interstitial format. Otherwise its revenue would be put down to the interstitial placement.
    // Banners match no branch and carry only the three common values.
    if (format == AdFormat::Rewarded) {
        BrevandRewardedAd& record = _brevandRewardedAd;
        record.Impression();
        SetRewardedPlacement(extra, record.adUuid, record.Category(), record.Source(), record.Item());
    } else if (format == AdFormat::Interstitial && IsActiveReplacement(details.adUnitId)) {
        // IsActiveReplacement has just shown that the record is present, so it can be
        // dereferenced.
        const ReplacementImpression& replaced = *_activeReplacementImpression;
        extra.Set("is_rewarded_replacement", "true").Set("replacement_reason", replaced.reason);
        SetRewardedPlacement(extra, replaced.adUuid, replaced.category, replaced.source, replaced.item);
    } else if (format == AdFormat::Interstitial) {
        _brevandInterstitialAd.Impression();
        extra.Set("ad_uuid", _brevandInterstitialAd.adUuid).Set("ad_placement_source", _brevandInterstitialAd.Source());
    }
    return extra;
}

}  // namespace BrevandGames::Advertisements
