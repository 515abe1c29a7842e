#include "game/board/fabrics/Install.h"

#include "game/board/fabrics/GpuManager.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/ropes/KnotRopeManager.h"

namespace vintral {

void InstallFabrics(Node& root) {
    root.AddChild("GpuManager").Add<GpuManager>();
    KnotManager::Build(root);
    KnotRopeManager::Build(root);
}

}  // namespace vintral
