#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The rope race's page of the developer menu: the race started afresh, and a win for the player or one of the bots.
class TamselRopeRaceWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Rope Race"; }
    void DeclareOptions(DebugOptions& options) override;
};

}  // namespace vintral
