/*
 * Holds the rules that the weekly races share: weighted draws, a simulation of the bots' attempts,
 * the player's face and the handling of goods. StartClock turns each bot's saved seconds into a
 * clock, and RunAttempts then moves all clocks through one span, leaving in them the seconds to
 * save again. The draws use the shared random generator.
 */
#include "game/races/weekly/WeeklyRace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Game.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/menus/catalogues/AvatarManager.h"
#include "game/menus/catalogues/FrameManager.h"

namespace vintral::WeeklyRace {
namespace {

// An attempt this close past the span's end still falls inside it.
constexpr double EndTolerance = 0.000001;

}  // namespace

// Weights 2, 0, 3 add up to 5, so x is 0 to 4: 0 and 1 give position 0, 2 to 4 give position 2,
// and the zero weight is never drawn. An empty list also answers 0, so the caller must check
// before indexing with it.
int DrawWeightedIndex(const std::vector<int>& weights, size_t count) {
    const size_t n = std::min(count, weights.size());
    int total = 0;
    for (size_t i = 0; i < n; ++i) total += std::max(weights[i], 0);
    if (total < 1) return 0;
    const int x = engine::Random::Shared().Range(0, total);
    int sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += std::max(weights[i], 0);
        if (x < sum) return static_cast<int>(i);
    }
    return static_cast<int>(n) - 1;
}

AttemptClock StartClock(size_t participant, double interval, double pendingTrySeconds) {
    double since = std::max(0.0, pendingTrySeconds);
    // Whole intervals already past are dropped, not played: 23 pending seconds at an interval of
    // 10 leave 3 since the last attempt and 7 to the next.
    if (since >= interval) since = std::fmod(since, interval);
    return {participant, interval, since, interval - since};
}

// Jumps from attempt to attempt instead of ticking. With intervals 4 and 6, both fresh, and 10
// seconds, attempts fall at 4, 6 and 8; the next is due at 12, so the last 2 seconds only add to
// the clocks, which end at 2 and 4.
bool RunAttempts(std::vector<AttemptClock>& clocks, double elapsed, std::optional<int> maxAttempts,
                 const std::function<bool(const AttemptClock&)>& attempt, std::string_view capTrace) {
    if (clocks.empty()) return false;
    double t = 0;
    int count = 0;
    bool stopped = false;
    for (;;) {
        // The first of equal minimums is taken, so the order of the clocks decides a tie.
        auto next = std::min_element(clocks.begin(), clocks.end(), [](const AttemptClock& a, const AttemptClock& b) {
            return a.timeToNext < b.timeToNext;
        });
        const double delta = next->timeToNext;
        if (t + delta > elapsed + EndTolerance) break;
        for (AttemptClock& clock : clocks) {
            clock.since += delta;
            clock.timeToNext -= delta;
        }
        t += delta;
        // Reset before the attempt is called, so the callback sees its clock already at the start
        // of a new interval.
        next->since = 0;
        next->timeToNext = next->interval;
        if (attempt(*next)) {
            stopped = true;
            break;
        }
        if (maxAttempts && ++count >= *maxAttempts) {
            if (!capTrace.empty()) Log::Info("{}", capTrace);
            break;
        }
    }
    // Skipped after a stop, which leaves the clocks at the moment of that attempt. Only `since`
    // moves on here, so `timeToNext` is stale once the function returns.
    if (!stopped && t < elapsed) {
        for (AttemptClock& clock : clocks) clock.since += elapsed - t;
    }
    for (AttemptClock& clock : clocks) {
        clock.since = std::max(0.0, clock.since);
        // After the attempt cap the rest can cover several intervals: 10 seconds left at an
        // interval of 4 come down to 2.
        if (clock.since >= clock.interval) clock.since = std::fmod(clock.since, clock.interval);
    }
    return stopped;
}

UserFace ResolveUserFace() {
    ProfileLook look{.username = PlayerData::ProfileUsername.Get()};
    // If nothing handles the look, the default face is returned, even when a username is saved.
    if (!ProfileLooks.RunUntilHandled(look)) return {};
    return {look.username.empty() ? "You" : look.username, look.avatarId, look.frameId};
}

int GetRandomAvatarId() {
    const Ref<AvatarManager> avatars = AvatarManager::Instance();
    if (!avatars) return 0;
    const auto all = avatars->GetAllAvatars();
    if (all.empty()) return 0;
    // The upper bound is exclusive, so the size itself is never drawn as an index.
    return all[engine::Random::Shared().Range(0, static_cast<int>(all.size()))].first;
}

int GetRandomFrameId() {
    const Ref<FrameManager> frames = FrameManager::Instance();
    if (!frames) return 0;
    const std::vector<int> ids = frames->GetAvailableFrameIds();
    if (ids.empty()) return 0;
    return ids[engine::Random::Shared().Range(0, static_cast<int>(ids.size()))];
}

bool TryMapGoodType(int rawGoodType, GoodType& mapped) {
    if (rawGoodType == 0 || (rawGoodType >= 6 && rawGoodType <= 14)) {
        mapped = static_cast<GoodType>(rawGoodType);
        return true;
    }
    // Written on failure too, so the caller never reads an unset value.
    mapped = GoodType::Coin1;
    return false;
}

void ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source) {
    // Every coin type is paid as coins; the rest follows the game's rule, with its coin fallback.
    ApplyPrizeGood(ShopGood{static_cast<GoodType>(goodType), amount, coinEquivalent}, source);
}

void WarnIfUnmapped(int goodType) {
    GoodType mapped = GoodType::Coin1;
    // Only the answer matters here; the mapped type is dropped and the prize keeps its raw one.
    if (!TryMapGoodType(goodType, mapped)) {
        Log::Warning("Unknown good type {0}, please update mapping or remove mapping completely.", goodType);
    }
}

}  // namespace vintral::WeeklyRace
