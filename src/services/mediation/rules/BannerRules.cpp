/*
 * Decides whether a banner may show from a remote switch, the ad-free period and a starting delay,
 * and reports each decision as an event. InitBannerRules must run first, since the switch is off
 * until then and Check answers BannerDisabled.
 */
#include "services/mediation/rules/BannerRules.h"

#include <utility>

#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {

void BannerRules::InitBannerRules() {
    // A second call does nothing, so the delay is not started again.
    if (std::exchange(_bannerRulesInitialized, true)) return;
    logs::BannerRules("Initializing Banner Rules");
    _isBannerEnabled = Remote().GetBool("pallux_banner_enabled", false);
    _firstBannerDelay = Remote().GetInt("pallux_ads_first_banner_delay", 1200);
    _bannerDelayTimer.Start(_firstBannerDelay);
}

AdShowResult BannerRules::Check(bool isAdFreeDay) const {
    AdShowResult result = AdShowResult::Allowed;
    Params report;
    // The first matching reason wins, and only its details join the report. An allowed banner
    // reports the result alone.
    if (!_isBannerEnabled) {
        result = AdShowResult::BannerDisabled;
        report.Set("pallux_banner_enabled", 0);
    } else if (isAdFreeDay) {
        result = AdShowResult::AdFreePeriod;
        DescribeAdFreePeriod(report);
    } else if (_bannerDelayTimer.IsLocked()) {
        result = AdShowResult::BannerDelayLock;
        report.Set("banner_delay_remaining", _bannerDelayTimer.RemainingSeconds());
    }
    Olvend::Event("ads_banner_rule_check", Olvend::NoLevel, report.Set("result", EnumName(result)));
    return result;
}

}  // namespace BrevandGames::Advertisements
