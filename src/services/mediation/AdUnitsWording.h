/*
 * Supplies the texts that the interstitial and the rewarded formats log, as two constant tables of
 * one shape. AdUnits keeps a reference to a table, so the same code can serve either format; for
 * that, both tables must accept the same arguments in the same order. The views point at string
 * literals, which last as long as the program, so nothing is copied or freed.
 */
#pragma once

#include <string_view>

namespace BrevandGames::Advertisements {

/// Where the texts of the two full-screen formats differ. Each is whole, so that a line of a log can be searched for.
struct AdUnitsWording {
    // The key has no placeholder. The floor text takes the unit and then the amount; the other
    // four take one value each.
    std::string_view chainKey, appliedFloor, listedTwice, loaded, loadFailed, shown;
    std::string_view tierLoaded, tierLoadFailed, tierShown, tierClosed, tierShowFailed;
    // These five take no arguments.
    std::string_view requestMid, requestNormal, showHigh, showMid, showNormal;
    // The drop text prints its two amounts with two decimals, so they must be floating-point.
    // Rounding can hide a small gap: 1.996 and 2.004 both print as 2.00.
    std::string_view showUnit, pendingShow, dropped, nextDisabled, requestNext;
    // The first takes three values, the next two a pair of units, the last three one unit.
    std::string_view retrying, requestPrevious, showPrevious, keepPrevious, refill, noFallback;
};

// Designated initialisers must follow the order of the declaration. One left out still compiles
// and leaves an empty view, so a new member needs its text in both tables.
inline constexpr AdUnitsWording InterstitialWording{
    .chainKey = "postbid_interstitial",
    .appliedFloor = "Applied interstitial eCPM floor: unit {} : {}$",
    .listedTwice = "Error adding interstitial ad unit IDs: {} is listed twice",
    .loaded = "OnInterstitialLoadedEvent: {}",
    .loadFailed = "OnInterstitialFailedEvent: {}",
    .shown = "OnInterstitialShownEvent: {}",
    .tierLoaded = "OnInterstitialLoadedEvent ad unit id : {}",
    .tierLoadFailed = "OnInterstitialFailedEvent ad unit id : {}",
    .tierShown = "OnInterstitialShownEvent ad unit id : {}",
    .tierClosed = "OnInterstitialDismissedEvent ad unit id : {}",
    .tierShowFailed = "OnInterstitialFailedToShowEvent ad unit id : {}",
    .requestMid = "OnInterstitialLoadedEvent high.. request mid",
    .requestNormal = "OnInterstitialLoadedEvent mid.. request norm",
    .showHigh = "showInterstitial, high",
    .showMid = "showInterstitial, mid",
    .showNormal = "showInterstitial, normal",
    .showUnit = "showInterstitial, unit[{}]",
    .pendingShow = "Interstitial pending show: unit {} loaded. Showing now",
    .dropped = "eCPM dropped. unit[{}] {:.2f} <= prev {:.2f}",
    .nextDisabled = "Loaded unit[{}] {}. Next unit[{}] {} disabled (consecutive fails). Not requesting",
    .requestNext = "Loaded unit[{0}] {1}. Requesting next unit[{2}] {3}",
    .retrying = "Retrying unit [{}] {} (retry={})",
    .requestPrevious = "Retry failed for unit[{}]. Requesting previous unit[{}] (not ready)",
    .showPrevious = "Retry failed for unit[{}]. Previous unit[{}] ready. Showing now.",
    .keepPrevious = "Retry failed for unit[{}]. Previous unit already ready; no request",
    .refill = "Interstitial dismissed. Requesting unit[{}]",
    .noFallback = "Interstitial show fail, no fallback. Requesting unit[{}]",
};

// The text for the next request numbers its arguments because this format prints only the last two
// of four. With 1, A, 2 and B it gives "Requesting next rewarded unit: [2] B", while the
// interstitial text prints all four. Numbered and unnumbered placeholders cannot be mixed in one
// text.
inline constexpr AdUnitsWording RewardedWording{
    .chainKey = "postbid_rewarded",
    .appliedFloor = "Applied rewarded eCPM floor: unit {} : {}$",
    .listedTwice = "Error adding rewarded ad unit IDs: {} is listed twice",
    .loaded = "OnRewardedVideoLoadedEvent: {}",
    .loadFailed = "OnRewardedVideoFailedEvent: {}",
    .shown = "OnRewardedVideoShownEvent: {}",
    .tierLoaded = "OnRewardedVideoLoadedEvent ad unit id : {}",
    .tierLoadFailed = "OnRewardedVideoFailedEvent ad unit id : {}",
    .tierShown = "OnRewardedVideoShownEvent ad unit id : {}",
    .tierClosed = "OnRewardedVideoClosedEvent ad unit id : {}",
    .tierShowFailed = "OnRewardedVideoFailedToPlayEvent ad unit id : {}",
    .requestMid = "OnRewardedVideoLoadedEvent high.. request mid",
    .requestNormal = "OnRewardedVideoLoadedEvent mid.. request norm",
    .showHigh = "showRewardedVideo, high",
    .showMid = "showRewardedVideo, mid",
    .showNormal = "showRewardedVideo, normal",
    .showUnit = "showRewardedVideo, unit[{}]",
    .pendingShow = "Rewarded pending show: unit {} loaded. Showing now",
    .dropped = "Rewarded eCPM dropped. unit[{}] {:.2f} <= prev {:.2f}",
    .nextDisabled = "Rewarded loaded unit[{}] {}. Next unit[{}] {} disabled (consecutive fails). Not requesting",
    .requestNext = "Requesting next rewarded unit: [{2}] {3}",
    .retrying = "Retrying rewarded unit [{}] {} (retry={})",
    .requestPrevious = "Retry failed for rewarded unit[{}]. Requesting previous unit[{}] (not ready)",
    .showPrevious = "Retry failed for rewarded unit[{}]. Previous unit[{}] ready. Showing now",
    .keepPrevious = "Retry failed for rewarded unit[{}]. Previous unit already ready; no request",
    .refill = "Rewarded closed. Requesting unit[{}] to refill (from cycle start)",
    .noFallback = "Rewarded show fail, no fallback. Requesting unit[{}]",
};

}  // namespace BrevandGames::Advertisements
