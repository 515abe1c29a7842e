/*
 * Colours the button, plays a short hop with a half turn, and keeps the arrows circling.
 */
#include "game/mechanics/switcher/ColorSwitcherModel.h"

#include "engine/render/MeshRenderer.h"

namespace vintral {
namespace {

constexpr float ArrowDegreesPerSecond = 13;
constexpr float JumpSeconds = 0.25f;

}  // namespace

void ColorSwitcherModel::SetColor(const Material& material) {
    meshRenderer->materials = {material};
}

void ColorSwitcherModel::JumpEffect() {
    _jumpTween.Kill();
    _rotTween.Kill();
    // A hop that was cut short leaves the node in mid-air, so the next one starts from rest.
    node.SetLocalPosition({});
    _jumpTween = tween::LocalJump(node, {}, 0.12f, 1, JumpSeconds).Eased(Ease::InOutSine);
    _rotTween = tween::LocalRotate(node, {0, 180, 0}, JumpSeconds, Turn::AddLocal).Eased(Ease::InOutSine);
}

void ColorSwitcherModel::OnUpdate() {
    // Scaling by the frame time makes a full circle take about 28 seconds at any frame rate.
    arrowParent->SetLocalEuler({0, arrowParent->LocalEuler().y + ArrowDegreesPerSecond * Time::Delta(), 0});
}

}  // namespace vintral
