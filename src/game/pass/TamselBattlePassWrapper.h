#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The season pass's page of the developer menu: points, a pass completed or expired, and a pass started afresh.
class TamselBattlePassWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Battle Pass"; }
    void DeclareOptions(DebugOptions& options) override;

    void AddBattlePassXp();
    /// Forgets every pass and its manager, and starts the game again, so that the passes are made anew.
    static void ResetBattlePass();

    /// Points to add.
    int InputValue = 0;
};

}  // namespace vintral
