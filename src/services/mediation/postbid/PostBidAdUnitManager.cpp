/*
 * Runs the chain's bookkeeping: floor prices, retries, failed cycles and where a cycle starts. A
 * load asks for a floor made from the previous unit's last eCPM; a success goes to UpdateLastEcpm,
 * which stores the new eCPM and raises the multiplier, and a failure goes to HasRetryAttemptsLeft,
 * which may lower it. The state lives in Config.Units, and the pointers handed out lead into that
 * vector, so they hold only while it isn't resized or replaced.
 */
#include "services/mediation/postbid/PostBidAdUnitManager.h"

#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {

PostBidAdUnitState* PostBidAdUnitManager::At(int index) {
    return HasIndex(Config.Units, index) ? &Config.Units.at(index) : nullptr;
}

PostBidAdUnitState* PostBidAdUnitManager::GetUnit(const std::string& adUnitId) {
    const auto found = std::ranges::find(Config.Units, adUnitId, &Unit::Id);
    return found == Config.Units.end() ? nullptr : &*found;
}

bool PostBidAdUnitManager::IsFirstUnit(const std::string& adUnitId) const {
    return !Config.Units.empty() && Config.Units.front().Id == adUnitId;
}

// Walks from the end because later units are loaded with floors based on earlier ones, so the last
// ready unit is preferred. An empty isReady gives no unit.
PostBidAdUnitState* PostBidAdUnitManager::LastReadyFrom(int firstIndex, const IsReady& isReady) {
    if (!Config.IsFlowActive() || !isReady) return nullptr;
    for (int index = Count(Config.Units) - 1; index >= firstIndex; --index) {
        if (isReady(At(index)->Id)) return At(index);
    }
    return nullptr;
}

// A previous eCPM of 2.50 and a multiplier of 1.2 give "3.00". There is no floor for the first
// unit, nor while the previous one has no eCPM yet, since the product is then 0.
std::optional<std::string> PostBidAdUnitManager::TryGetFloorPrice(const Unit& unit) {
    const Unit* previous = GetPreviousUnit(unit);
    if (!Config.PostBidEnabled || !previous) return std::nullopt;
    const double price = GetFloorMultiplier(unit) * previous->LastECPM;
    if (price <= 0) return std::nullopt;
    return fmt::format("{:.2f}", price);
}

void PostBidAdUnitManager::LoadWithEcpmFloor(const std::string& adUnitId,
                                             const std::function<void(const std::string&)>& loadAdFunc) {
    Unit* unit = GetUnit(adUnitId);
    if (const auto price = unit ? TryGetFloorPrice(*unit) : std::nullopt) {
        unit->LastLoadFloorMultiplier = GetFloorMultiplier(*unit);
        const std::string key = Remote().Get("max_price_floor_extra_param_key", "tX0In");
        // The floor has to be passed on before the load starts for that load to use it. An unknown
        // id or a missing floor skips this, and the load still goes ahead.
        if (OnApplyFloorPrice) OnApplyFloorPrice(adUnitId, key, *price);
    }
    if (loadAdFunc) loadAdFunc(adUnitId);
}

// The comparison is strict: after a previous 2.50, an eCPM of 2.50 is refused and 2.51 accepted. A
// previous unit that has no eCPM yet also refuses, while the first unit accepts any value.
bool PostBidAdUnitManager::IsEcpmValid(const Unit& unit, double ecpm) {
    const Unit* previous = GetPreviousUnit(unit);
    return !previous || (previous->LastECPM > 0 && previous->LastECPM < ecpm);
}

void PostBidAdUnitManager::UpdateLastEcpm(Unit& unit, double ecpm) {
    // An unusable eCPM changes nothing: the last good value, the counters and the multiplier all
    // stay.
    if (!std::isfinite(ecpm) || ecpm <= 0) return;
    unit.LastECPM = ecpm;
    unit.RetryAttempts = 0;
    unit.ConsecutiveFailCycles = 0;
    StepFloorMultiplierUp(unit);
    logs::PostBid("Updated eCPM: unit[{}] {}: {:.4f}", unit.Index, unit.Id, ecpm);
}

bool PostBidAdUnitManager::HasRetryAttemptsLeft(Unit& unit) const {
    // The first unit has no floor to lower, so it may be retried without limit; the attempts are
    // still counted.
    if (unit.Index == 0) {
        ++unit.RetryAttempts;
        return true;
    }
    if (!IsDynamicMultiplierEnabled(unit) || !IsAboveMinMultiplier(unit)) return HasMaxRetryAttemptsLeft(unit);
    // With MidMultRetries on, the attempts are used up before each step down. For a limit of 2, a
    // multiplier of 1.5, a minimum of 1.1 and a step of 0.2, two failures retry at 1.5 and the
    // third lowers it to 1.3. With it off, the first failure already steps down. At the minimum,
    // the plain retry limit decides.
    if (Config.MidMultRetries && HasMaxRetryAttemptsLeft(unit)) return true;

    StepFloorMultiplierDown(unit);
    // The lowered multiplier is kept, but the unit stops for this cycle, so a later load is the
    // first to use it.
    if (Config.FailApplyNextCycle) return false;
    unit.RetryAttempts = 0;
    return true;
}

// Running out also sets the counter back to 0, so the unit's next round has its full number of
// attempts.
bool PostBidAdUnitManager::HasMaxRetryAttemptsLeft(Unit& unit) {
    const bool hasLeft = unit.MaxRetryCount == UnlimitedRetries || unit.RetryAttempts < unit.MaxRetryCount;
    unit.RetryAttempts = hasLeft ? unit.RetryAttempts + 1 : 0;
    return hasLeft;
}

bool PostBidAdUnitManager::CanBeDisabled(const Unit& unit) const {
    return Config.DisableUnitAfterConsecutiveFailCycles && unit.Index > 0 && unit.MaxConsecutiveFailCycles >= 0;
}

void PostBidAdUnitManager::AddConsecutiveFailCycle(Unit& unit) const {
    if (!CanBeDisabled(unit)) return;
    ++unit.ConsecutiveFailCycles;
    logs::PostBid("Unit[{}] {} consecutive fail cycles: {}/{}", unit.Index, unit.Id, unit.ConsecutiveFailCycles,
                  unit.MaxConsecutiveFailCycles);
}

bool PostBidAdUnitManager::IsUnitDisabledDueToConsecutiveFails(const Unit& unit) const {
    return CanBeDisabled(unit) && unit.ConsecutiveFailCycles >= unit.MaxConsecutiveFailCycles;
}

// Clears the attempts alone. Failed cycles, eCPMs and multipliers carry over, as they have to last
// across cycles.
void PostBidAdUnitManager::ResetCycle() {
    for (Unit& unit : Config.Units) unit.RetryAttempts = 0;
    logs::PostBid("Cycle reset. Start index = {}", _cycleStartIndex);
}

void PostBidAdUnitManager::SetCycleStartUnit(const std::string& adUnitId) {
    const Unit* unit = GetUnit(adUnitId);
    if (!unit) return;
    _cycleStartIndex = unit->Index;
    logs::PostBid("Next cycle will start from unit[{}] {}", unit->Index, unit->Id);
}

}  // namespace BrevandGames::Advertisements
