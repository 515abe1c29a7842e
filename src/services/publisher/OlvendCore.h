#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace OlvendSDK {

class AnalyticsAdapter;
class AttributionAdapter;
class PublishingAdapter;
class SocialAdapter;
struct ConsentAdapter;
struct OpenResponse;
struct SessionData;

/// A kit that the SDK tells of the player's lifetime revenue.
class IOlvendAdapter {
public:
    virtual ~IOlvendAdapter() = default;
    virtual void LogLtv(float ltv) = 0;
    virtual void LogIapLtv(float ltv) = 0;
};

/// The SDK's object in the scene, alive for the whole run: the player's identity, sessions and play time. Backend
/// requests run on it, and it uploads the save on a schedule.
class OlvendCore final : public engine::Component {
public:
    /// Unix milliseconds, as a text.
    static constexpr std::string_view FirstInstallTimeKey = "olvend_first_install_time";

    OlvendCore(std::string gameId, std::string gameSecret);
    ~OlvendCore() override;
    static engine::Ref<OlvendCore> Instance() { return s_instance; }

    /// A new player is spared adverts for the first "ad_free_days".
    bool CheckAdFreePeriod() const;
    /// Whole days.
    int DaysSinceInstall() const;
    const SessionData& GetCurrentSession();
    /// Milliseconds of play over all runs.
    int64_t TimeSpend() const;
    int NextRequestOrder() { return ++_requestOrder; }

    void AddAdapters(std::shared_ptr<IOlvendAdapter> adapter);
    const std::vector<std::shared_ptr<IOlvendAdapter>>& Adapters() const { return _adapters; }

    const std::string gameId;
    const std::string gameSecret;
    std::unique_ptr<const OpenResponse> openResponse;
    std::string userId;
    /// The attribution service's id for the player; there is none locally.
    std::string adid;
    /// Unix milliseconds.
    int64_t firstInstallTime = 0;
    int64_t launchTime = 0;

    /// Any of these may be absent.
    std::shared_ptr<AttributionAdapter> attributionAdapter;
    std::shared_ptr<SocialAdapter> socialAdapter;
    std::shared_ptr<PublishingAdapter> publishingAdapter;
    std::shared_ptr<AnalyticsAdapter> analyticsAdapter;
    std::shared_ptr<ConsentAdapter> consentAdapter;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void LoadIdentity();
    void BeginSession();
    engine::Routine SaveRegularly();
    void Save() const;

    static inline engine::Ref<OlvendCore> s_instance;
    std::unique_ptr<SessionData> _session;
    std::vector<std::shared_ptr<IOlvendAdapter>> _adapters;
    double _secondsPlayed = 0;
    int _requestOrder = 0;
};

}  // namespace OlvendSDK
