#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "services/mediation/postbid/PostBidAdUnitState.h"

namespace BrevandGames::Advertisements {

struct PostbidResolvedChain;

struct PostBidConfig {
    bool PostBidEnabled = false;
    std::vector<PostBidAdUnitState> Units;
    bool DisableUnitAfterConsecutiveFailCycles = false;
    bool FailApplyNextCycle = false;
    bool MidMultRetries = false;

    bool IsFlowActive() const { return PostBidEnabled && !Units.empty(); }
};

/// A chain of units, each loaded with a floor above what the one before it achieved, so that a loaded advert is only
/// ever topped by a better-paying one. It keeps the floors and the counters; when to load is the caller's business.
class PostBidAdUnitManager {
public:
    using Unit = PostBidAdUnitState;
    using IsReady = std::function<bool(const std::string& adUnitId)>;

    static constexpr int UnlimitedRetries = -1;
    static constexpr int UnlimitedConsecutiveFailCycles = -1;
    static constexpr int FloorMultiplierDecimalPlaces = 4;
    static constexpr std::string_view DynamicFloorMultiplierFilePrefix = "postbid_dynamic_multiplier_";

    explicit PostBidAdUnitManager(PostBidConfig config) : Config(std::move(config)) {}

    // Each of these gives no pointer when there is no such unit.
    Unit* GetUnit(const std::string& adUnitId);
    Unit* GetNextUnit(const Unit& unit) { return At(unit.Index + 1); }
    Unit* GetPreviousUnit(const Unit& unit) { return At(unit.Index - 1); }
    /// The one that this cycle starts from.
    Unit* GetFirstUnit() { return At(_cycleStartIndex); }
    Unit* GetChainFirstUnit() { return At(0); }
    /// The last ready one, back to the cycle's start.
    Unit* GetHighestPriorityReadyUnit(const IsReady& isReady) { return LastReadyFrom(_cycleStartIndex, isReady); }
    Unit* GetAnyReadyUnit(const IsReady& isReady) { return LastReadyFrom(0, isReady); }
    bool IsFirstUnit(const std::string& adUnitId) const;

    std::optional<std::string> TryGetFloorPrice(const Unit& unit);
    void LoadWithEcpmFloor(const std::string& adUnitId, const std::function<void(const std::string&)>& loadAdFunc);

    bool IsEcpmValid(const Unit& unit, double ecpm);
    static void UpdateLastEcpm(Unit& unit, double ecpm);

    /// Counts a failed load, and says whether to try the unit again in this cycle.
    bool HasRetryAttemptsLeft(Unit& unit) const;
    static void ResetEcpm(Unit& unit) { unit.RetryAttempts = 0; }
    void AddConsecutiveFailCycle(Unit& unit) const;
    bool IsUnitDisabledDueToConsecutiveFails(const Unit& unit) const;

    void ResetCycle();
    void SetCycleStartUnit(const std::string& adUnitId);

    static double GetFloorMultiplier(const Unit& unit);
    static double NormalizeFloorMultiplier(double value);
    static double ClampFloorMultiplier(double value, double min, double max);
    static bool IsDynamicMultiplierConfigValid(double min, double max, double stepUp, double stepDown);
    static bool IsDynamicMultiplierEnabled(const Unit& unit);
    static bool IsAboveMinMultiplier(const Unit& unit);
    static void StepFloorMultiplierUp(Unit& unit) { StepFloorMultiplier(unit, unit.StepUp); }
    static void StepFloorMultiplierDown(Unit& unit) { StepFloorMultiplier(unit, -unit.StepDown); }

    static std::optional<std::string> GetDynamicFloorMultiplierFileName(std::string_view name);
    /// A value that is bad or out of range is cleared.
    static std::optional<double> TryLoadPersistedFloorMultiplier(std::string_view name, double min, double max);
    static void PersistFloorMultiplier(const Unit& unit);
    static void ClearPersistedFloorMultiplier(std::string_view name);

    PostBidConfig Config;
    std::function<void(const std::string& adUnitId, const std::string& key, const std::string& price)>
        OnApplyFloorPrice;

private:
    Unit* At(int index);
    Unit* LastReadyFrom(int firstIndex, const IsReady& isReady);
    bool CanBeDisabled(const Unit& unit) const;
    static bool HasMaxRetryAttemptsLeft(Unit& unit);
    static void StepFloorMultiplier(Unit& unit, double step);

    int _cycleStartIndex = 0;
};

/// Nothing for a chain that is off or has no usable unit.
std::optional<PostBidAdUnitManager> CreatePostBidManager(const PostbidResolvedChain& chain);

}  // namespace BrevandGames::Advertisements
