/*
 * Places decorative props along the left and right edges, all hidden when built, and reveals them
 * at start if the device is a tablet.
 */
#include "game/foundation/rendering/EnvironmentManager.h"

#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/helpers/DeviceInfoHelper.h"
#include "game/foundation/rendering/TableSides.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

struct Prop {
    const char* picture;
    Vec2 edge;
    Vec2 offset;
    float size;
    float degrees;
};

// Offsets count from the prop's own edge, so x is positive on the left and negative on the right
// to move inwards.
constexpr Prop Props[] = {
    {"yarn_ball", ui::Left, {70, 520}, 260, 15},       {"coin", ui::Left, {150, 250}, 84, 30},
    {"needle_cushion", ui::Left, {90, -640}, 230, -8}, {"scissors", ui::Right, {-100, 240}, 240, 28},
    {"yarn_ball", ui::Right, {-50, -760}, 300, -40},   {"coin", ui::Right, {-160, -470}, 72, -20},
};

}  // namespace

Ref<EnvironmentManager> EnvironmentManager::Build(Node& parent) {
    return Assemble<EnvironmentManager>(parent, "EnvironmentManager", [](EnvironmentManager& self, Node& root) {
        // Puts the props' node ahead of its siblings under the parent.
        root.SetAsFirstSibling();
        for (const Prop& prop : Props) {
            const kit::Widget icon = kit::Icon(root, prop.picture, prop.size).At(prop.edge, prop.offset);
            // Lying on the table, they show whole where a wide window's margins continue it.
            Ref<ui::Image>(icon)->reachesMargins = true;
            // Kept in a list so that OnStart can reach the props; they stay hidden until then.
            self.ipadObjects.push_back(icon.Turned(prop.degrees).Colored(TableSideTone).Hidden());
        }
    });
}

void EnvironmentManager::OnStart() {
    if (LocalRemoteManager::Instance()->isSpecialEditorBuild) node.SetActive(false);
    // On other devices the props simply remain hidden.
    if (!DeviceInfoHelper::IsTablet()) return;
    for (const auto& object : ipadObjects) object->SetActive(true);
}

}  // namespace vintral
