/*
 * Keeps a shared list of the enabled graphics, which the enable and disable handlers fill and
 * empty. PaintAll copies that list, drops what the view does not see, sorts the rest and hands one
 * painter per pass to the graphics' own Paint. The pass with depth testing comes first, so
 * graphics with `onTop` cover the others whatever their sorting order.
 */
#include "engine/render/paint/WorldGraphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Lists.h"
#include "engine/core/Static.h"
#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

Static<std::vector<Ref<WorldGraphic>>> enabledGraphics;

Mat4 Placement(const WorldGraphic& graphic, Quat cameraRotation) {
    const Node& node = graphic.node;
    if (!graphic.faceCamera) return node.WorldMatrix();
    return glm::scale(glm::translate(Mat4(1), node.Position()) * glm::mat4_cast(cameraRotation), node.WorldScale());
}

}  // namespace

void WorldGraphic::OnEnable() {
    enabledGraphics->emplace_back(this);
}

void WorldGraphic::OnDisable() {
    Remove(*enabledGraphics, Ref<WorldGraphic>(this));
}

void WorldGraphic::PaintAll(const View& view, Quat cameraRotation) {
    const Vec3 forward = cameraRotation * Vec3(0, 0, 1);
    // Works on a copy, so a Paint that enables or disables graphics changes the shared list
    // without upsetting the loops below.
    std::vector<Ref<WorldGraphic>> shown = *enabledGraphics;
    std::erase_if(shown, [&](const auto& graphic) { return !graphic || !view.Sees(graphic->node); });
    SortBy(shown, [&](const auto& graphic) {
        // The distance along the view direction is negated to put the farthest first: at equal
        // order, depths 10 and 4 give -10 and -4, so the one at 10 is painted first and the nearer
        // one blends over it.
        return std::pair(graphic->sortingOrder, -glm::dot(graphic->node.Position(), forward));
    });

    for (const bool onTop : {false, true}) {
        Painter painter(view.viewProjection, onTop ? Painter::Depth::Ignore : Painter::Depth::Test);
        if (view.screenSize != Vec2i(0)) {
            painter.KeepWithin({Vec2(view.screenOrigin), Vec2(view.screenOrigin + view.screenSize)});
        }
        for (const Ref<WorldGraphic>& graphic : shown) {
            if (graphic->onTop != onTop) continue;
            painter.SetTransform(Placement(*graphic, cameraRotation));
            Guarded([&] { graphic->Paint(painter); });
        }
    }
}

Tween tween::Fade(Ref<WorldGraphic> target, float alpha, float seconds) {
    return Property<float>(
        *target, [target] { return target->color.a; }, [target](float value) { target->SetAlpha(value); }, alpha,
        seconds);
}

Tween tween::Tint(Ref<WorldGraphic> target, Color to, float seconds) {
    return Property<Color>(
        *target, [target] { return target->color; }, [target](Color value) { target->color = value; }, to, seconds);
}

}  // namespace engine
