#pragma once

#include "game/Game.h"
#include "game/foundation/debug/DebugOptions.h"

namespace vintral {

/// The engine's own options in the debug console: the speed of game time, the sound, what is alive, and a restart.
class Diagnostics final : public DebugContainer {
public:
    std::string DefaultCategory() const override { return "Diagnostics"; }
    void DeclareOptions(DebugOptions& options) override;

    /// The one that the game shows in the debug mode.
    static Diagnostics& Shared();
};

/// Adds the diagnostics to the debug console in the game scene, while the debug mode is on.
class DiagnosticsStart final : public Component {
private:
    void OnStart() override;
};

}  // namespace vintral
