#pragma once

#include "game/Game.h"

namespace vintral {

/// Turns the camera's post-processing on when the remote configuration asks for it.
class PostProcessingManager final : public Component {
private:
    void OnStart() override;
};

}  // namespace vintral
