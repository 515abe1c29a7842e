#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The player's figures on the developer menu: printed to the log, or started afresh.
class TamselPlayerStatsWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Player Stats"; }
    void DeclareOptions(DebugOptions& options) override;
};

}  // namespace vintral
