#pragma once

#include <string_view>

#include "engine/json/Json.h"

namespace OlvendSDK {

/// Milestone events for the attribution service.
class BrevandEventUtils {
public:
    static BrevandEventUtils GetInstance() { return {}; }

    /// Each counts one more advert, after sending the milestone that the total had reached.
    void SendInterstitialEvents() const;
    void SendRewardedEvents() const;
    void SendRevenueEvents(float revenue) const;
    /// Sends, once each, the events of "dynamic_event_rules" whose minimums have all been reached.
    void CheckDynamicEvents() const;

    void ResetSessionCounters() const;

    /// Any event of the attribution service, by its token.
    static void Send(std::string_view eventToken, engine::Json details = engine::Json::Object());
};

}  // namespace OlvendSDK
