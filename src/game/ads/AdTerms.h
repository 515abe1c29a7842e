#pragma once

#include <string>

/// The questions that several of the advert rules ask.
namespace vintral::AdTerms {

bool OwnsNoAds();
/// The publisher spares a new player interstitials.
bool IsAdFreePeriod();
bool HasReachedLevel(int levelNumber);
/// The local date as "yyyy-MM-dd", by which the daily caps roll over.
std::string Today();

/// A negative cap is no cap.
inline bool IsBelowCap(int count, int cap) {
    return cap < 0 || count < cap;
}

}  // namespace vintral::AdTerms
