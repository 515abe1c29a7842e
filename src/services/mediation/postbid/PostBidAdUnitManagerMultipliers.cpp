/*
 * Holds the arithmetic of the floor multipliers and their saving between runs. Values are rounded
 * to four decimals wherever they are compared, clamped or stored, so that repeated steps don't
 * drift. A step goes through StepFloorMultiplier, which clamps and then saves;
 * TryLoadPersistedFloorMultiplier reads the value back under the same file name when a chain is
 * built.
 */
#include "engine/core/Parse.h"
#include "services/mediation/Common.h"
#include "services/mediation/postbid/PostBidAdUnitManager.h"

namespace BrevandGames::Advertisements {

double PostBidAdUnitManager::GetFloorMultiplier(const Unit& unit) {
    return std::max(NormalizeFloorMultiplier(unit.FloorMultiplier), 0.0);
}

// Takes off the noise of floating-point sums: 1.1 + 0.1 gives 1.2000000000000002, which becomes
// 1.2. Zero and negative values pass through unchanged, so GetFloorMultiplier raises them to 0
// itself.
double PostBidAdUnitManager::NormalizeFloorMultiplier(double value) {
    const double scale = std::pow(10.0, FloorMultiplierDecimalPlaces);
    return value > 0 ? std::round(value * scale) / scale : value;
}

double PostBidAdUnitManager::ClampFloorMultiplier(double value, double min, double max) {
    return std::min(std::max(NormalizeFloorMultiplier(value), NormalizeFloorMultiplier(min)),
                    NormalizeFloorMultiplier(max));
}

// Equal bounds are refused, as they leave no room to step. A NaN in any of the values fails its
// comparison and is refused too.
bool PostBidAdUnitManager::IsDynamicMultiplierConfigValid(double min, double max, double stepUp, double stepDown) {
    return stepDown > 0 && stepUp > 0 && min > 0 && min < max;
}

bool PostBidAdUnitManager::IsDynamicMultiplierEnabled(const Unit& unit) {
    return unit.DynamicMultiplierEnabled &&
           IsDynamicMultiplierConfigValid(unit.MinMultiplier, unit.MaxMultiplier, unit.StepUp, unit.StepDown);
}

bool PostBidAdUnitManager::IsAboveMinMultiplier(const Unit& unit) {
    return NormalizeFloorMultiplier(unit.FloorMultiplier) > NormalizeFloorMultiplier(unit.MinMultiplier);
}

// Does nothing for a unit with a fixed multiplier, so UpdateLastEcpm can call it for any unit.
// With a maximum of 1.5, a step of 0.1 from 1.45 ends at 1.5.
void PostBidAdUnitManager::StepFloorMultiplier(Unit& unit, double step) {
    if (!IsDynamicMultiplierEnabled(unit)) return;
    unit.FloorMultiplier = ClampFloorMultiplier(unit.FloorMultiplier + step, unit.MinMultiplier, unit.MaxMultiplier);
    PersistFloorMultiplier(unit);
}

// Shortens the unit's name: "postbid_inter_adunit_b" becomes "postbid_dynamic_multiplier_inter_b".
// Changing this rule, or the names it is given, would leave earlier saved values unread.
std::optional<std::string> PostBidAdUnitManager::GetDynamicFloorMultiplierFileName(std::string_view name) {
    constexpr std::string_view ChainPrefix = "postbid_";
    if (name.empty()) return std::nullopt;
    if (name.starts_with(ChainPrefix)) name.remove_prefix(ChainPrefix.size());
    return std::string(DynamicFloorMultiplierFilePrefix) + ReplaceAll(name, "_adunit_", "_");
}

std::optional<double> PostBidAdUnitManager::TryLoadPersistedFloorMultiplier(std::string_view name, double min,
                                                                            double max) {
    const std::optional<std::string> file = GetDynamicFloorMultiplierFileName(name);
    if (!file || !SdkUtils::IsFileExists(*file)) return std::nullopt;
    // Text that doesn't parse becomes 0, which the next check rejects.
    const double value = ParseDouble(SdkUtils::ReadFromFile(*file).value_or("")).value_or(0);
    // A value outside the range is dropped, not clamped: 1.8 saved under an earlier maximum
    // doesn't become 1.5 when the maximum is now 1.5, and MakeDynamic goes back to the base
    // multiplier.
    if (value > 0 && value >= min && value <= max) return NormalizeFloorMultiplier(value);
    ClearPersistedFloorMultiplier(name);
    return std::nullopt;
}

void PostBidAdUnitManager::PersistFloorMultiplier(const Unit& unit) {
    if (!unit.PersistDynamicMultiplier || !IsDynamicMultiplierEnabled(unit) || unit.FloorMultiplier <= 0) return;
    if (const auto file = GetDynamicFloorMultiplierFileName(unit.PostbidAdUnitName)) {
        SdkUtils::SaveToFile(*file, fmt::to_string(GetFloorMultiplier(unit)));
    }
}

void PostBidAdUnitManager::ClearPersistedFloorMultiplier(std::string_view name) {
    if (const auto file = GetDynamicFloorMultiplierFileName(name)) SdkUtils::SaveToFile(*file, "");
}

}  // namespace BrevandGames::Advertisements
