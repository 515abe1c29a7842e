#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/json/Record.h"
#include "game/Game.h"
#include "game/offers/segmentation/SegmentationMethod.h"

namespace vintral {

/// The offer record of the players whose segment value v lies in [minLtv, maxLtv).
template <class Config>
struct LtvBand {
    double minLtv = 0;
    double maxLtv = 0;
    std::optional<Config> config = Config();
    JSON_MEMBERS(minLtv, maxLtv, config)

    bool Holds(double value) const { return minLtv <= value && value < maxLtv; }
    std::string ToString() const {
        return fmt::format("LtvBand(minLtv: {}, maxLtv: {}, config: {})", minLtv, maxLtv,
                           config ? config->ToString() : std::string());
    }
};

/// A feature's remote record that holds one offer record for each band of players.
template <class Config>
struct SegmentedRemoteConfig {
    using Band = LtvBand<Config>;
    static constexpr bool Tolerant = true;
    /// Bands closer than this are one point.
    static constexpr double SameBoundsEpsilon = 0.000001;

    bool enabled = false;
    SegmentationMethod segmentationMethod = SegmentationMethod::Ltv;
    /// Null reads as empty.
    std::vector<std::optional<Band>> ltvBands;
    JSON_MEMBERS(enabled, segmentationMethod, ltvBands)

    /// Drops the bands that cannot be chosen from, repairs the others and sorts them by their lower bound.
    void Clamp() {
        std::vector<std::optional<Band>> kept;
        for (std::optional<Band>& band : ltvBands) {
            if (!band) continue;
            if (!band->config) band->config = Config();
            band->config->Clamp();
            if (!std::isfinite(band->minLtv) || !std::isfinite(band->maxLtv)) {
                Log::Error("LTV band has NaN/Infinity.");
                continue;
            }
            band->minLtv = std::max(band->minLtv, 0.0);
            band->maxLtv = std::max(band->maxLtv, 0.0);
            if (band->minLtv > band->maxLtv) std::swap(band->minLtv, band->maxLtv);
            if (std::abs(band->maxLtv - band->minLtv) <= SameBoundsEpsilon) {
                Log::Error("minLTV and maxLTV is almost same!");
                continue;
            }
            kept.push_back(std::move(band));
        }
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->minLtv < b->minLtv; });
        ltvBands = std::move(kept);
    }

    const std::vector<std::optional<Band>>& Bands() const { return ltvBands; }
};

/// The timing members that every banded offer record shares, repaired the same way but for the weekday that stands
/// in for one out of range.
struct CycleTiming {
    static constexpr int DefaultDurationSeconds = 432000;
    static constexpr int DefaultCooldownSeconds = 172800;

    static void Clamp(int& unlockLevel, int& anchorDay, int& anchorHour, int& duration, int& cooldown, int& maxDays,
                      int fallbackDay) {
        unlockLevel = std::max(unlockLevel, 1);
        if (anchorDay < 0 || anchorDay > 6) anchorDay = fallbackDay;
        anchorHour = std::clamp(anchorHour, 0, 23);
        duration = std::max(duration, 1);
        cooldown = std::max(cooldown, 0);
        maxDays = std::clamp(maxDays, 1, 30);
    }
};

}  // namespace vintral
