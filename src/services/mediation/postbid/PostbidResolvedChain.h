/*
 * Describes a post-bid chain after the configuration and the ad unit ids have been joined, as
 * plain values that CreatePostBidManager turns into running state.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace OlvendSDK {
// Declared here and not included, since references are all this header needs; a file that reads
// the fields has to include the full definitions.
struct PostBidSection;
struct PostBidUnitConfig;
}  // namespace OlvendSDK

namespace BrevandGames::Advertisements {

struct PostbidResolvedUnit {
    bool Enabled = true;
    // Sets the place in the chain by comparison alone, so gaps such as 10, 20, 30 do no harm.
    int Order = 0;
    double Multiplier = 1;
    // Negative means no limit; 0 is treated as 1.
    int MaxRetry = 1;
    int MaxConsecutiveFailCycles = 0;
    std::string AdUnitId;
    // Names the file of the saved multiplier, so it has to stay the same between runs and differ
    // between units.
    std::string PostbidAdUnitName;
    // The range and the steps count only if all are above 0 and the minimum is below the maximum;
    // with these defaults the multiplier stays fixed.
    double MinMultiplier = 0;
    double MaxMultiplier = 0;
    double StepUp = 0;
    double StepDown = 0;
};

/// A format's post-bid section of the configuration, joined with the build's unit ids.
struct PostbidResolvedChain {
    /// Nothing when the section is disabled or has no usable unit.
    static std::optional<PostbidResolvedChain> TryFromAdChain(const OlvendSDK::PostBidSection& section,
                                                              const std::string& idA, const std::string& idB,
                                                              const std::string& idC,
                                                              const std::string& postbidChainKey);
    static void TryAddResolvedUnit(std::vector<PostbidResolvedUnit>& units, const OlvendSDK::PostBidUnitConfig& slot,
                                   const std::string& adUnitId, const std::string& postbidAdUnitName);

    bool Enabled = false;
    bool DisableUnitAfterConsecutiveFailCycles = false;
    bool PersistDynamicMultiplier = false;
    bool FailApplyNextCycle = false;
    bool MidMultRetries = false;
    std::vector<PostbidResolvedUnit> Units;
};

}  // namespace BrevandGames::Advertisements
