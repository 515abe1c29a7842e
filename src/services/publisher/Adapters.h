#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

// The SDK's adapters to other firms' services. These write to the journal what the real ones would send.
namespace OlvendSDK {

/// Tells which campaign brought the player, and what the player has earned it.
class AttributionAdapter {
public:
    static constexpr std::string_view MediationRevenueSource = "local_mediation_sdk";

    struct AdRevenue {
        std::string_view source;
        double revenue = 0;
        std::string_view currency, network, unit, placement, adFormat, adUnitId;
        engine::Json extraParameters;
    };

    void TrackAdRevenue(const AdRevenue& report) const;
    /// The desktop has no advertising id, so the answer is empty.
    void GetAdid(const std::function<void(const std::string& adid)>& onAnswer) const { onAnswer({}); }
};

/// A social network's app events.
class SocialAdapter {
public:
    void LogAdImpression(float revenue, std::string_view currency) const;
    void LogPurchase(float amount, std::string_view currency) const;
};

enum class XKAdFormat { Unknown, Banner, Interstitial, Rewarded };

/// The parent firm's own record of each advert. A banner has no `adUuid`.
class PublishingAdapter {
public:
    using Text = std::string_view;

    void LogAdLoadStarted(Text unit) const;
    void LogAdLoaded(Text adUuid, Text creativeId, int latencyMs) const;
    void LogAdDetails(Text unit, Text adUuid, Text network, XKAdFormat format, double revenue) const;
    void LogAdLoadFailed(Text adUuid, int latencyMs, Text errorCode, Text message) const;
    void LogAdShowFailed(Text adUuid, Text creativeId, int latencyMs, Text errorCode, Text message) const;
    void LogAdClicked(Text unit) const;
    void LogAdImpression(Text unit, Text adUuid, XKAdFormat format, Text network, Text networkPlacement, double revenue,
                         Text precision) const;
};

/// Analytics and crash reports.
class AnalyticsAdapter {
public:
    void Initialize(const std::function<void()>& onReady) const { onReady(); }
    /// The desktop has none, so the answer is empty.
    void GetInstanceId(const std::function<void(const std::string& id)>& onAnswer) const { onAnswer({}); }
    /// Dropped while collection is off.
    void LogEvent(std::string_view name, const engine::Json& parameters) const;

    bool isAnalyticsCollectionEnabled = false;
    bool isCrashCollectionEnabled = true;
    std::optional<bool> analyticsConsent;
    std::string crashUserId;
};

/// What the player told the consent platform. Nothing for a question that has not been asked.
struct ConsentAdapter {
    std::optional<bool> analyticsConsent;
    std::optional<bool> crashReportConsent;
};

}  // namespace OlvendSDK
