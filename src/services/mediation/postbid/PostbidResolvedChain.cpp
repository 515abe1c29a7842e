/*
 * Joins one format's post-bid section with the ad unit ids of the build. TryFromAdChain copies the
 * chain's settings and offers the three slots in turn to TryAddResolvedUnit, which keeps the
 * enabled ones that have an id. The units stay in slot order here; CreatePostBidManager sorts them
 * by Order later.
 */
#include "services/mediation/postbid/PostbidResolvedChain.h"

#include "services/publisher/OpenResponse.h"

namespace BrevandGames::Advertisements {

std::optional<PostbidResolvedChain> PostbidResolvedChain::TryFromAdChain(const OlvendSDK::PostBidSection& section,
                                                                         const std::string& idA, const std::string& idB,
                                                                         const std::string& idC,
                                                                         const std::string& postbidChainKey) {
    if (!section.enabled) return std::nullopt;
    PostbidResolvedChain chain{
        .Enabled = true,
        .DisableUnitAfterConsecutiveFailCycles = section.disable_unit_after_consecutive_fail_cycles,
        .PersistDynamicMultiplier = section.persist_dynamic_multiplier,
        .FailApplyNextCycle = section.fail_apply_next_cycle,
        .MidMultRetries = section.mid_mult_retries};
    // The suffix belongs to the slot, not to the ad unit id or the order, so a saved multiplier
    // stays with its slot when either of those changes. GetDynamicFloorMultiplierFileName looks
    // for "_adunit_" in this name.
    TryAddResolvedUnit(chain.Units, section.adunit_a, idA, postbidChainKey + "_adunit_a");
    TryAddResolvedUnit(chain.Units, section.adunit_b, idB, postbidChainKey + "_adunit_b");
    TryAddResolvedUnit(chain.Units, section.adunit_c, idC, postbidChainKey + "_adunit_c");
    if (chain.Units.empty()) return std::nullopt;
    return chain;
}

// A skipped slot leaves no gap in the list. Enabled isn't set because its default is true and
// disabled slots never get this far. The numbers are copied unchecked; MakeState and MakeDynamic
// limit them afterwards.
void PostbidResolvedChain::TryAddResolvedUnit(std::vector<PostbidResolvedUnit>& units,
                                              const OlvendSDK::PostBidUnitConfig& slot, const std::string& adUnitId,
                                              const std::string& postbidAdUnitName) {
    if (!slot.enabled || adUnitId.empty()) return;
    units.push_back({.Order = slot.order,
                     .Multiplier = slot.multiplier,
                     .MaxRetry = slot.max_retry,
                     .MaxConsecutiveFailCycles = slot.max_consecutive_fail_cycles,
                     .AdUnitId = adUnitId,
                     .PostbidAdUnitName = postbidAdUnitName,
                     .MinMultiplier = slot.min_multiplier,
                     .MaxMultiplier = slot.max_multiplier,
                     .StepUp = slot.step_up,
                     .StepDown = slot.step_down});
}

}  // namespace BrevandGames::Advertisements
