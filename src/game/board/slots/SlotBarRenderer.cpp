/*
 * Raises and sinks one segment of a bar by moving it along its local Y axis, with the renderer on
 * only while it is up or moving.
 */
#include "game/board/slots/SlotBarRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "game/foundation/materials/MaterialManager.h"

namespace vintral {
namespace {

constexpr float ClosedHeight = -0.016f;
constexpr float MoveSeconds = 0.1f;

}  // namespace

void SlotBarRenderer::Open() {
    // A closing tween left running would pull the segment down again and hide it.
    closeTween.Kill();
    meshRenderer->SetEnabled(true);
    tween::LocalMove(node, Axis::Y, 0, MoveSeconds).Eased(Ease::InOutSine);
}

void SlotBarRenderer::Close() {
    closeTween.Kill();
    closeTween = tween::LocalMove(node, Axis::Y, ClosedHeight, MoveSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        Hide();
    });
}

void SlotBarRenderer::Hide() {
    meshRenderer->SetEnabled(false);
    // Keeps X, which sets the segment's place along the bar.
    node.SetLocalPosition({node.LocalPosition().x, ClosedHeight, 0});
}

void SlotBarRenderer::SetMaterial(const Material& material) {
    meshRenderer->SetMaterial(material);
}

void SlotBarRenderer::ResetMaterial() {
    SetMaterial(MaterialManager::Instance()->GetSlotEmptyBarMaterial());
}

}  // namespace vintral
