#include "app/setup/Launch.h"

#include "app/setup/GameScene.h"
#include "app/setup/PublisherScene.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/startup/InstallStartup.h"

namespace vintral {

void Launch(const LaunchOptions& options) {
    LaunchMode::levelTestFile = options.levelTest;
    LaunchMode::isFootage = options.footage;

    engine::Scenes::Register("PublisherScene", PreparePublisherScene(options));
    engine::Scenes::Register("LoadingScene", BuildLoadingScene);
    engine::Scenes::Register("GameScene", BuildGameScene);
    engine::Scenes::Load(0);
}

}  // namespace vintral
