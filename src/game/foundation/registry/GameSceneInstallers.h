#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "game/foundation/registry/Registry.h"

namespace vintral {

/// Adds a feature's managers and screens to the game scene.
using SceneInstall = std::function<void(engine::Node& root)>;

/// The features of the game scene, in the order in which they install. Each joins from its own folder:
///
///     const bool installed = GameSceneInstallers().Add("Offers", InstallOffers);
Registry<SceneInstall>& GameSceneInstallers();

/// The scenes that follow the three of the start (the publisher's, the loading and the game scene), by name and in
/// the order of their indexes. Each is added from its folder, as the installers are.
Registry<SceneInstall>& LaterScenes();

}  // namespace vintral
