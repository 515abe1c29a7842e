#pragma once

#include "game/Game.h"

namespace vintral {

/// Sits on the table, and lets underground areas show through it and through the tray's floor. Only levels that have
/// such an area pay for the stencil test.
class GroundStencilEnable final : public Component {
public:
    /// A change of colour mode undoes it.
    void EnableStencilCutout() const;

private:
    void OnStart() override;
};

}  // namespace vintral
