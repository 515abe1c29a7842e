/*
 * Tweens the tint of the graphics directly under the EnvironmentManager's node.
 */
#include "game/foundation/rendering/TableSides.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/rendering/EnvironmentManager.h"

namespace vintral {

void ShadeTableSides(float shade, float seconds) {
    const Ref<EnvironmentManager> sides = Scenes::Find<EnvironmentManager>();
    if (!sides) return;
    // Mixed from the constant tone, not the present tint, so repeated calls do not add up.
    const Color to = TableSideTone.Mixed(kit::Dimming, shade).WithAlpha(TableSideTone.a);
    for (Node* thing : sides->node.Children()) {
        if (const Ref<ui::Graphic> picture = thing->Get<ui::Graphic>()) tween::Tint(picture, to, seconds);
    }
}

}  // namespace vintral
