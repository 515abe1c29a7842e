#pragma once

#include "game/Game.h"

namespace vintral {

/// The loading scene: under the splash, it readies the save and brings in the game scene.
class LoadingManager final : public Component {
private:
    void OnStart() override;
    static void SetPlayerData();
    Routine LoadGameScene();
};

}  // namespace vintral
