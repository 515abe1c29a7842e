#pragma once

#include "game/foundation/startup/Splash.h"

namespace vintral {

/// The loading scene: under the splash, it readies the save and brings in the game scene.
class LoadingManager final : public Component {
public:
    static Ref<LoadingManager> Build(Node& parent);

    /// Binds the save to its mirror, then migrates it.
    static void SetPlayerData();
    /// Goes to the game scene at once, with no background load.
    static void Tamsel();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LoadGameScene();

    Splash _splash;
};

}  // namespace vintral
