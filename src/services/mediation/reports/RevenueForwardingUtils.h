#pragma once

#include "services/mediation/sdk/IMediationSdk.h"

namespace BrevandGames::Utils {

/// Passes advert revenue on to the social network as purchases, in lumps, for players who reach a threshold on their
/// first day. Amounts are US dollars.
class RevenueForwardingUtils {
public:
    /// Only the first call's arguments count.
    static RevenueForwardingUtils& GetInstance(double threshold, int frequencyPercentage);
    RevenueForwardingUtils(double threshold, int frequencyPercentage);

    void UpdateRevenue(const mediation::AdInfo& details);

private:
    void SetUnlocked(bool isUnlocked);
    void TryForward();

    double _threshold;
    /// The threshold after the first forwarding.
    double _frequency;
    double _revenueToSend;
    double _lifeTimeRevenue;
    bool _isRevenueForwardingUnlocked;
    /// There has been one.
    bool _firstForwarding;
};

}  // namespace BrevandGames::Utils
