/*
 * Writes down what outside services would be told. Attribution, social and analytics reports
 * become events in the journal, all built by Record, while the publishing reports become lines of
 * text in the log under one tag. No method here keeps state, and only the analytics events depend
 * on a switch.
 */
#include "services/publisher/Adapters.h"

#include "engine/core/EnumNames.h"
#include "services/publisher/Journal.h"
#include "services/publisher/Olvend.h"
#include "services/publisher/OlvendLog.h"

namespace OlvendSDK {

using namespace engine;

namespace {

constexpr std::string_view PublishingTag = "PUBLISHING";

// Gives every event the same shape. The level is always NoLevel, as the callers pass none.
void Record(std::string_view type, const Json& parameters) {
    Journal::Append(Journal::Kind::Events,
                    Json::Object().Set("type", type).Set("level", Olvend::NoLevel).Set("parameters", parameters));
}

}  // namespace

void AttributionAdapter::TrackAdRevenue(const AdRevenue& report) const {
    // The record starts as the caller's extra parameters and the fixed fields are set on top, so
    // an extra key should not share a name such as "revenue" or "ad_unit_id".
    Record("attribution_ad_revenue", Json(report.extraParameters)
                                         .Set("source", report.source)
                                         .Set("revenue", report.revenue)
                                         .Set("currency", report.currency)
                                         .Set("network", report.network)
                                         .Set("unit", report.unit)
                                         .Set("placement", report.placement)
                                         .Set("mediation_format", report.adFormat)
                                         .Set("ad_unit_id", report.adUnitId));
}

// The value and the currency are recorded as given, with no conversion between currencies.
void SocialAdapter::LogAdImpression(float revenue, std::string_view currency) const {
    Record("app_events_ad_impression", Json::Object().Set("value", revenue).Set("currency", currency));
}

void SocialAdapter::LogPurchase(float amount, std::string_view currency) const {
    Record("app_events_purchase", Json::Object().Set("value", amount).Set("currency", currency));
}

void PublishingAdapter::LogAdLoadStarted(Text unit) const {
    OlvendLog::Log(PublishingTag, fmt::format("Loading {}", unit));
}

void PublishingAdapter::LogAdLoaded(Text adUuid, Text creativeId, int latencyMs) const {
    OlvendLog::Log(PublishingTag, fmt::format("Loaded {}: {} in {} ms", adUuid, creativeId, latencyMs));
}

// Carries both the unit and the `adUuid`, so it ties a "Loading" line, which has only the unit, to
// the "Loaded" line, which has only the `adUuid`.
void PublishingAdapter::LogAdDetails(Text unit, Text adUuid, Text network, XKAdFormat format, double revenue) const {
    OlvendLog::Log(PublishingTag,
                   fmt::format("Details {}: {} {} from {}, ${}", adUuid, EnumName(format), unit, network, revenue));
}

void PublishingAdapter::LogAdLoadFailed(Text adUuid, int latencyMs, Text errorCode, Text message) const {
    OlvendLog::Log(PublishingTag, fmt::format("Not loaded {} in {} ms: {} {}", adUuid, latencyMs, errorCode, message));
}

void PublishingAdapter::LogAdShowFailed(Text adUuid, Text creativeId, int latencyMs, Text errorCode,
                                        Text message) const {
    OlvendLog::Log(PublishingTag,
                   fmt::format("Not shown {}: {} in {} ms: {} {}", adUuid, creativeId, latencyMs, errorCode, message));
}

void PublishingAdapter::LogAdClicked(Text unit) const {
    OlvendLog::Log(PublishingTag, fmt::format("Clicked {}", unit));
}

// A banner's empty `adUuid` leaves a gap before the colon, as in "Impression : Banner unit from
// network at place, $0.01 (exact)".
void PublishingAdapter::LogAdImpression(Text unit, Text adUuid, XKAdFormat format, Text network, Text networkPlacement,
                                        double revenue, Text precision) const {
    OlvendLog::Log(PublishingTag, fmt::format("Impression {}: {} {} from {} at {}, ${} ({})", adUuid, EnumName(format),
                                              unit, network, networkPlacement, revenue, precision));
}

void AnalyticsAdapter::LogEvent(std::string_view name, const Json& parameters) const {
    // The switch is off at first, and events that come before it is turned on are dropped, not
    // queued.
    if (isAnalyticsCollectionEnabled) Record(name, parameters);
}

}  // namespace OlvendSDK
