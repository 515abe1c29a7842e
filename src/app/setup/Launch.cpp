#include "app/setup/Launch.h"

#include "app/setup/GameScene.h"
#include "engine/scene/Scenes.h"

namespace vintral {

void Launch(const LaunchOptions& /*options*/) {
    engine::Scenes::Register("GameScene", BuildGameScene);
    engine::Scenes::Load(0);
}

}  // namespace vintral
