/*
 * Sets up GpuManager on a child node of its own, then KnotManager and KnotRopeManager under the
 * same root.
 */
#include "game/board/fabrics/Install.h"

#include "game/board/fabrics/KnotManager.h"
#include "game/board/ropes/KnotRopeManager.h"
#include "game/foundation/rendering/GpuManager.h"

namespace vintral {

void InstallFabrics(Node& root) {
    root.AddChild("GpuManager").Add<GpuManager>();
    KnotManager::Build(root);
    KnotRopeManager::Build(root);
}

}  // namespace vintral
