/*
 * Turns a resolved chain from the configuration into a manager that is ready to run.
 * CreatePostBidManager drops unusable units, sorts the rest and numbers them, MakeState brings
 * each one's limits into range, and MakeDynamic gives units after the first a multiplier that can
 * move, starting from a saved value if there is one. The numbering has to come last, because the
 * manager finds a unit's neighbours by its index.
 */
#include "services/mediation/Common.h"
#include "services/mediation/postbid/PostBidAdUnitManager.h"
#include "services/mediation/postbid/PostbidResolvedChain.h"

namespace BrevandGames::Advertisements {
namespace {

using Manager = PostBidAdUnitManager;

// Leaves the unit with its fixed multiplier when the range or the steps are invalid. Otherwise the
// configured multiplier is kept as the base before FloorMultiplier is overwritten. With a
// multiplier of 1.0, a range of 1.05 to 1.5 and nothing saved, the base stays 1.0 and the unit
// starts at 1.05.
void MakeDynamic(PostBidAdUnitState& state, const PostbidResolvedUnit& unit, bool persists) {
    const double min = unit.MinMultiplier;
    const double max = unit.MaxMultiplier;
    if (!Manager::IsDynamicMultiplierConfigValid(min, max, unit.StepUp, unit.StepDown)) return;

    state.DynamicMultiplierEnabled = true;
    state.PersistDynamicMultiplier = persists;
    state.BaseMultiplier = state.FloorMultiplier;
    state.MinMultiplier = min;
    state.MaxMultiplier = max;
    state.StepUp = unit.StepUp;
    state.StepDown = unit.StepDown;
    const auto saved =
        persists ? Manager::TryLoadPersistedFloorMultiplier(unit.PostbidAdUnitName, min, max) : std::nullopt;
    state.FloorMultiplier = Manager::ClampFloorMultiplier(saved.value_or(state.BaseMultiplier), min, max);
}

// Any negative retry count becomes UnlimitedRetries, and 0 is raised to 1. A negative multiplier
// becomes 0, for which TryGetFloorPrice gives no floor.
PostBidAdUnitState MakeState(const PostbidResolvedChain& chain, const PostbidResolvedUnit& unit, int index) {
    PostBidAdUnitState state{
        .Index = index,
        .Id = unit.AdUnitId,
        .MaxRetryCount = unit.MaxRetry < 0 ? Manager::UnlimitedRetries : std::max(unit.MaxRetry, 1),
        .FloorMultiplier = std::max(unit.Multiplier, 0.0),
        .PostbidAdUnitName = unit.PostbidAdUnitName};
    // The first unit gets no limit whatever its configuration says, so failed cycles can't switch
    // off the start of the chain. With the setting off the limit stays at its default, and
    // CanBeDisabled refuses before it looks at it.
    if (chain.DisableUnitAfterConsecutiveFailCycles) {
        state.MaxConsecutiveFailCycles =
            index == 0 ? Manager::UnlimitedConsecutiveFailCycles : unit.MaxConsecutiveFailCycles;
    }
    // The first unit has no previous eCPM to multiply, so a moving multiplier would have no effect
    // on it.
    if (index > 0) MakeDynamic(state, unit, chain.PersistDynamicMultiplier);
    return state;
}

std::string Describe(const PostBidAdUnitState& unit) {
    const std::string multiplier =
        unit.DynamicMultiplierEnabled
            ? fmt::format("dynamic base={},min={},max={},stepUp={},stepDown={}", unit.BaseMultiplier,
                          unit.MinMultiplier, unit.MaxMultiplier, unit.StepUp, unit.StepDown)
            : fmt::format("mult={}", unit.FloorMultiplier);
    return fmt::format("[{}]{}({},maxRetry={},maxConsecFail={})", unit.Index, unit.Id, multiplier, unit.MaxRetryCount,
                       unit.MaxConsecutiveFailCycles);
}

}  // namespace

std::optional<PostBidAdUnitManager> CreatePostBidManager(const PostbidResolvedChain& chain) {
    std::vector<PostbidResolvedUnit> units = chain.Units;
    // Works on a copy, so the caller's chain keeps its units and their order. It has to run before
    // the emptiness check, which would otherwise let through a chain whose units are all unusable.
    std::erase_if(units, [](const PostbidResolvedUnit& unit) { return !unit.Enabled || unit.AdUnitId.empty(); });
    if (!chain.Enabled || units.empty()) return std::nullopt;
    SortBy(units, [](const PostbidResolvedUnit& unit) { return unit.Order; });

    std::vector<PostBidAdUnitState> states;
    std::vector<std::string> descriptions;
    for (const PostbidResolvedUnit& unit : units) {
        // The count before the push is the new unit's position, so Index matches its place in the
        // vector. GetPreviousUnit and GetNextUnit rely on that.
        states.push_back(MakeState(chain, unit, Count(states)));
        descriptions.push_back(Describe(states.back()));
    }
    logs::PostBid("Floor units (persist_dynamic_multiplier={}, fail_apply_next_cycle={}, mid_mult_retries={}): {}",
                  chain.PersistDynamicMultiplier, chain.FailApplyNextCycle, chain.MidMultRetries,
                  Join(descriptions, ", "));
    // The values go in by position and have to follow the field order of PostBidConfig. The last
    // three are all bool, so swapping them would still compile.
    return PostBidAdUnitManager({true, std::move(states), chain.DisableUnitAfterConsecutiveFailCycles,
                                 chain.FailApplyNextCycle, chain.MidMultRetries});
}

}  // namespace BrevandGames::Advertisements
