#pragma once

#include <string_view>

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// Whether levels start with the magic needles that an event has earned.
class TamselMagicNeedleWrapper final : public DebugOptionSet {
public:
    /// While it holds 1, a level starts without its magic-needle step.
    static constexpr std::string_view ActiveInLevelKey = "MagicNeedleActiveInLevel";

    std::string_view CategoryText() const override { return "Magic Needle"; }
    void DeclareOptions(DebugOptions& options) override;
};

/// Moves the server's clock, which every timed feature reads, by a number of minutes.
class TamselServerTimeWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Server Time"; }
    void DeclareOptions(DebugOptions& options) override;

    void SetServerTimeOffset();
    static void ResetServerTimeOffset();

    /// May be negative: the clock goes back.
    int MinutesForServerTime = 0;
};

/// Free use of the three boosters for a while, and its end.
class TamselFreeBoosterWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Free Booster"; }
    void DeclareOptions(DebugOptions& options) override;

    void AddFree(int boosterId);
    static void RemoveFree(int boosterId);

    int DurationInMinutes = 15;
};

/// The card collection's read-outs and shortcuts: packs, albums, rounds and star chests.
class TamselCollectionWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Collection"; }
    void DeclareOptions(DebugOptions& options) override;
};

}  // namespace vintral
