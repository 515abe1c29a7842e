/*
 * Switches on the main camera's post-processing at start; without a RemoteManager, the camera is
 * left as it was.
 */
#include "game/foundation/rendering/PostProcessingManager.h"

#include "engine/render/Camera.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {

void PostProcessingManager::OnStart() {
    const auto remote = RemoteManager::Instance();
    if (remote && remote->postProcessingEnabled) Camera::Main()->postProcessing = true;
}

}  // namespace vintral
