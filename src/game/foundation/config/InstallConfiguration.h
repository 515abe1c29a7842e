#pragma once

#include "engine/scene/Node.h"

namespace vintral {

/// Adds RemoteManager and LocalRemoteManager.
void InstallConfiguration(engine::Node& root);

}  // namespace vintral
