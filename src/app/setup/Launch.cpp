/*
 * Checks the options, sets the launch mode, registers the scenes by name and loads the first.
 */
#include "app/setup/Launch.h"

#include "app/setup/GameScene.h"
#include "app/setup/PublisherScene.h"
#include "engine/core/StartupError.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/startup/InstallStartup.h"
#include "game/levels/format/LevelFile.h"

namespace vintral {
namespace {

void RequireLevelFile(const std::filesystem::path& file) {
    // A file that cannot be read and one without a level id are refused alike.
    if (LevelFile::Read(file).LevelId()) return;
    throw engine::StartupError("--level-test takes a level file, as those in assets/levels; " + file.string() +
                               " cannot be read as one.");
}

}  // namespace

void Launch(const LaunchOptions& options) {
    if (!options.levelTest.empty()) RequireLevelFile(options.levelTest);
    LaunchMode::levelTestFile = options.levelTest;
    LaunchMode::isFootage = options.footage;

    // PreparePublisherScene runs here and not when the scene is built, so a bad configuration or
    // backend address throws out of Launch.
    engine::Scenes::Register("PublisherScene", PreparePublisherScene(options));
    engine::Scenes::Register("LoadingScene", BuildLoadingScene);
    engine::Scenes::Register("GameScene", BuildGameScene);
    for (const auto& [name, build] : LaterScenes().Entries()) engine::Scenes::Register(std::string(name), build);
    // Scenes are asked for by number here, so PublisherScene must stay the first one registered.
    engine::Scenes::Load(0);
}

}  // namespace vintral
