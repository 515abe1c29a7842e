#pragma once

#include "game/foundation/startup/Splash.h"

namespace vintral {

/// The loading scene: under the splash, it readies the save and brings in the game scene.
class LoadingManager final : public Component {
public:
    static Ref<LoadingManager> Build(Node& parent);

private:
    void OnCreate() override;
    void OnStart() override;
    static void SetPlayerData();
    Routine LoadGameScene();

    Splash _splash;
};

}  // namespace vintral
