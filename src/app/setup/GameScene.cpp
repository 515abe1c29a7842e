#include "app/setup/GameScene.h"

#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/foundation/startup/InstallStartup.h"

namespace vintral {

void BuildGameScene(engine::Node& root) {
    InstallConfiguration(root);
    InstallSound(root);
    InstallStartup(root);
}

}  // namespace vintral
