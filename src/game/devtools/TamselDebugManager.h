#pragma once

#include "game/foundation/Singleton.h"

namespace vintral {

/// Builds the developer menu in the debug console, once for the process and only in the debug mode.
class TamselDebugManager final : public Singleton<TamselDebugManager> {
private:
    void OnStart() override;
};

}  // namespace vintral
