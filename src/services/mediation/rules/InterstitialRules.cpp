/*
 * Decides whether an interstitial may show and reports each decision with the figures behind it.
 * InitInterstitialRules reads the remote settings once and starts the first delay. Check then asks
 * Decide, which goes through the switch, the ad-free period, the first delay, the timers and, for
 * some display logics, the levels. OnInterstitialShown and OnRewardedClosed record the times and
 * levels that later checks measure from, so they must be called for the cooldowns to work.
 */
#include "services/mediation/rules/InterstitialRules.h"

#include <utility>

#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {
namespace {

// Gives whole seconds, or -1 when the time is 0, which stands for an advert not yet shown.
int SecondsSince(double time) {
    return time > 0 ? static_cast<int>(Time::Real() - time) : -1;
}

}  // namespace

void InterstitialRules::InitInterstitialRules() {
    // Later calls return here, so settings stay as first read and the first delay does not start
    // over.
    if (std::exchange(_rulesInitialized, true)) return;
    logs::InterstitialRules("Initializing Interstitial Rules");
    const RemoteConfig& remote = Remote();
    _interstitialDisplayInterval = remote.GetInt("pallux_ads_interstitial_display_interval", 60);
    _firstLevelToDisplay = remote.GetInt("pallux_ads_interstitial_first_level_to_display", 15);
    _levelFrequency = remote.GetInt("pallux_ads_interstitial_level_frequency", 2);
    _firstInterstitialDelay = remote.GetInt("pallux_ads_first_interstitial_delay", 0);
    _interShowLogic = remote.Get("pallux_ads_display_logic", ShowLogicLevelBased);
    _firstInterDisplayTimeAfterStart = remote.GetInt("pallux_ads_interstitial_first_int_display_after_start", 90);
    _isInterstitialEnabled = remote.GetBool("pallux_interstitial_enabled", true);
    _rewardedResetsInterTimer = remote.GetBool("pallux_ads_rewarded_resets_interstitial_timer", true);
    _rewardedResetsInterLevelFrequency =
        remote.GetBool("pallux_ads_rewarded_resets_interstitial_level_frequency", true);
    _intTimer.Start(_firstInterstitialDelay);
}

AdShowResult InterstitialRules::Check(bool isAdFreeDay) const {
    const AdShowResult result = Decide(isAdFreeDay);
    Report(result);
    return result;
}

// The order settles which reason is reported when several apply: a disabled interstitial on an
// ad-free day gives InterstitialDisabled.
AdShowResult InterstitialRules::Decide(bool isAdFreeDay) const {
    if (!_isInterstitialEnabled) return AdShowResult::InterstitialDisabled;
    if (isAdFreeDay) return AdShowResult::AdFreePeriod;
    if (_intTimer.IsLocked()) return AdShowResult::FirstDelayLock;
    if (!IsTimerReady(Time::Real())) return AdShowResult::TimerCooldown;
    // The incremental logic, or a text that is not known here, skips the level rules.
    if (_interShowLogic == ShowLogicLevelBased || _interShowLogic == ShowLogicAll) return CheckLevelRules();
    return AdShowResult::Allowed;
}

bool InterstitialRules::IsTimerReady(double now) const {
    // An interval of 0 switches off every wait in this method, including the one after launch.
    if (_interstitialDisplayInterval == 0) return true;
    const auto hasPassed = [&](double start, std::string_view complaint) {
        // With an interval of 60 and an advert at second 100, second 130 leaves 30 and is refused.
        // The fraction is cut off, so 0.5 seconds left counts as passed.
        const auto remaining = static_cast<int64_t>(start - now + _interstitialDisplayInterval);
        if (remaining >= 1) logs::InterstitialRules("{}{}", complaint, remaining);
        return remaining < 1;
    };

    // A recent rewarded advert can refuse by itself. Once its wait is over, the interstitial's own
    // wait must still pass.
    if (_rewardedResetsInterTimer && _lastTimeRewardedDisplayed > 0 &&
        !hasPassed(_lastTimeRewardedDisplayed, "TimerLock: Rewarded cooldown still in interval: ")) {
        return false;
    }
    // After the first interstitial only the interval counts, and the wait after launch below is no
    // longer looked at.
    if (_lastTimeAdDisplayed > 0) return hasPassed(_lastTimeAdDisplayed, "TimerLock: Still in interval: ");
    const bool waitsAfterStart = _interShowLogic == ShowLogicIncremental || _interShowLogic == ShowLogicAll;
    return !waitsAfterStart || _firstInterDisplayTimeAfterStart <= now;
}

AdShowResult InterstitialRules::CheckLevelRules() const {
    const int level = CurrentLevel().level;
    // The limit itself is still refused: with 15, level 16 is the first to pass.
    if (_firstLevelToDisplay >= 0 && level <= _firstLevelToDisplay) return AdShowResult::LevelNotReached;
    // With a frequency of 2 and the last advert at level 16, level 17 is refused and 18 passes.
    // Before any advert the last level is 0, so the difference is the level itself.
    if (_levelFrequency >= 0 && level - _lastLevelAdDisplayed < _levelFrequency) return AdShowResult::LevelFrequency;
    return AdShowResult::Allowed;
}

void InterstitialRules::Report(AdShowResult result) const {
    const int level = CurrentLevel().level;
    Params report = Params::New()
                        .Set("result", EnumName(result))
                        .Set("display_logic", _interShowLogic)
                        .Set("level", level)
                        .Set("time_since_start", static_cast<int>(Time::Real()));
    // Each refusal adds the figures that explain it. Allowed falls to the default and sends only
    // the common fields.
    switch (result) {
        case AdShowResult::AdFreePeriod: DescribeAdFreePeriod(report); break;
        case AdShowResult::TimerCooldown:
            report.Set("time_since_last_ad", SecondsSince(_lastTimeAdDisplayed))
                .Set("time_since_last_rewarded", SecondsSince(_lastTimeRewardedDisplayed))
                .Set("display_interval", _interstitialDisplayInterval);
            break;
        case AdShowResult::LevelNotReached: report.Set("first_level_to_display", _firstLevelToDisplay); break;
        case AdShowResult::LevelFrequency:
            report.Set("level_frequency", _levelFrequency).Set("levels_since_last_ad", level - _lastLevelAdDisplayed);
            break;
        case AdShowResult::FirstDelayLock: report.Set("first_delay_remaining", _intTimer.RemainingSeconds()); break;
        case AdShowResult::InterstitialDisabled: report.Set("pallux_interstitial_enabled", 0); break;
        default: break;
    }
    Olvend::Event("ads_interstitial_rule_check", level, report);
}

// Restarts both the time interval and the level count from this moment.
void InterstitialRules::OnInterstitialShown() {
    _lastTimeAdDisplayed = Time::Real();
    _lastLevelAdDisplayed = CurrentLevel().level;
}

void InterstitialRules::OnRewardedClosed() {
    // The time is recorded whatever the settings say, because Report uses it too. IsTimerReady
    // decides whether it delays interstitials, while the level setting is applied right here.
    _lastTimeRewardedDisplayed = Time::Real();
    if (_rewardedResetsInterLevelFrequency) _lastLevelAdDisplayed = CurrentLevel().level;
}

}  // namespace BrevandGames::Advertisements
