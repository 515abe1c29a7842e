#include "game/mechanics/LevelMechanicManager.h"

#include "game/board/bobbins/BobbinParent.h"

namespace vintral {
namespace {

/// On the free table between the fabrics and the slots, at the sides, where few ropes pass.
constexpr Vec3 ParkingSpots[] = {{-3.4f, 0.1f, -1.7f}, {3.4f, 0.1f, -1.7f}, {-2.6f, 0.1f, -1.7f}, {2.6f, 0.1f, -1.7f}};

}  // namespace

Ref<LevelMechanicManager> LevelMechanicManager::Build(Node& parent) {
    LevelMechanicManager& manager = parent.AddChild("LevelMechanicManager").Add<LevelMechanicManager>();
    for (const Vec3& spot : ParkingSpots) {
        manager.pendingKeyModelsTransforms.emplace_back(manager.node.AddChild("ParkingSpot", spot));
    }
    return manager;
}

void InstallMechanics(Node& root) {
    LevelMechanicManager::Build(root);
}

Ref<BobbinParent> LevelMechanicManager::GetBobbinParent() {
    return BobbinParent::Build(Scenes::Root());
}

}  // namespace vintral
