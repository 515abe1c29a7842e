#pragma once

#include <string_view>

namespace OlvendSDK {

/// What the SDK remembers of the player's levels and adverts, in the store under keys of its own.
class MetaDataUtils {
public:
    static constexpr std::string_view InterstitialCountKey = "olvend_BV_Interstitial_watch_Counter";
    static constexpr std::string_view RewardedCountKey = "olvend_BV_rewarded_watch_Counter";

    static MetaDataUtils GetInstance() { return {}; }

    /// The level last started.
    int GetCurrentLevel() const;
    int GetTotalInterstitialCount() const;
    int GetTotalRewardedCount() const;

    void RecordLevelStarted(int level, std::string_view levelId) const;
    void RecordLevelEnded(int level, std::string_view levelId, bool completed) const;
    /// Adds one to a stored counter.
    static void Count(std::string_view key);
};

}  // namespace OlvendSDK
