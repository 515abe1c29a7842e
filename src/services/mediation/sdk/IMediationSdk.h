#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/json/Record.h"
#include "engine/scene/Component.h"

namespace mediation {

enum class AdFormat { Interstitial, Rewarded, Banner };
inline constexpr std::array AllFormats{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner};

struct AdInfo {
    std::string adUnitId, adFormat, networkName, networkPlacement, placement, creativeId;
    /// Of one impression, in US dollars.
    double revenue = 0;
    std::string revenuePrecision;
    int latencyMs = 0;
    JSON_MEMBERS(adUnitId, adFormat, networkName, networkPlacement, placement, creativeId, revenue, revenuePrecision,
                 latencyMs)

    double Ecpm() const { return revenue * 1000; }
};

struct ErrorInfo {
    std::string adUnitId, code, message;
    int mediatedNetworkErrorCode = 0;
    std::string adLoadFailInfo;
    int latencyMs = 0;
    JSON_MEMBERS(adUnitId, code, message, mediatedNetworkErrorCode, adLoadFailInfo, latencyMs)
};

/// What happens to the adverts of one format.
struct AdCallbacks {
    engine::Event<AdInfo> OnLoaded, OnDisplayed, OnClicked, OnReceivedReward, OnHidden, OnExpanded, OnCollapsed;
    engine::Event<ErrorInfo> OnLoadFailed;
    engine::Event<ErrorInfo, AdInfo> OnDisplayFailed;
    /// The one callback that may come on any thread.
    std::function<void(const AdInfo&)> onRevenuePaid;
};

/// An advert mediation SDK. No callback comes inside the call that causes it, and those of a full-screen advert come in
/// the order displayed, revenue, clicked, reward, hidden.
class IMediationSdk : public engine::Component {
public:
    using Unit = const std::string&;
    /// The matched categories of each segment.
    using Segments = std::vector<std::pair<int, std::vector<int>>>;
    enum class BannerPosition { TopCenter, BottomCenter };

    /// Initialize reads these, and each load reads them again.
    struct Settings {
        std::string sdkKey;
        std::string userId;
        bool verboseLogging = false;
        std::optional<bool> hasUserConsent, doNotSell;
        Segments segments;
        std::map<std::string, std::string> extraParameters;
    };

    /// What analytics services call this SDK.
    virtual std::string_view PlatformName() const = 0;
    virtual void Initialize() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void SetExtraParameter(Unit unit, const std::string& key, std::string value) = 0;
    /// For the SDK's own use: it is not sent with the request.
    virtual void SetLocalExtraParameter(Unit unit, const std::string& key, std::string value) = 0;

    virtual void Load(AdFormat format, Unit unit) = 0;
    virtual bool IsReady(Unit unit) const = 0;
    virtual void Show(AdFormat format, Unit unit) = 0;

    /// Also loads it.
    virtual void CreateBanner(Unit unit, BannerPosition position) = 0;
    virtual void SetBannerPlacement(Unit unit, std::string placement) = 0;
    virtual void SetBannerBackgroundColor(Unit unit, engine::Color color) = 0;
    virtual void ShowBanner(Unit unit) = 0;
    virtual void HideBanner(Unit unit) = 0;
    virtual void DestroyBanner(Unit unit) = 0;
    /// For the screen's whole width, in density-independent units.
    virtual float GetAdaptiveBannerHeight() const = 0;

    AdCallbacks& Callbacks(AdFormat format) { return _callbacks.at(static_cast<size_t>(format)); }

    Settings settings;
    engine::Event<> OnInitialized;

private:
    std::array<AdCallbacks, AllFormats.size()> _callbacks;
};

}  // namespace mediation
