#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The elimination race's page of the developer menu: the whole event forgotten, and the game started again.
class TamselBobbinRaceWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Dozeru Riva"; }
    void DeclareOptions(DebugOptions& options) override;

    static void ResetBobbinRace();
};

}  // namespace vintral
