/*
 * Shows one model that turns by itself, follows a horizontal drag and may bob along an axis. Show
 * creates the model through the caller's function and resets the motion, OnUpdate moves it each
 * frame, and Hide destroys it. The preview owns at most one model at a time.
 */
#include "game/menus/catalogues/Badge3DPreview.h"

#include <cmath>
#include <numbers>

#include "engine/core/Input.h"
#include "game/kit/Containers.h"

namespace vintral {

namespace {

/// A squared length at or under this is no axis at all.
constexpr float NoAxis = 0.0001f;

}  // namespace

Ref<Badge3DPreview> Badge3DPreview::Build(Node& parent) {
    return AssembleOn<Badge3DPreview>(kit::Group(parent, "preview3D").Blocking(), [](Badge3DPreview& self, Node& root) {
        self.previewRoot = kit::Group(root, "previewRoot");
    });
}

void Badge3DPreview::Show(const std::function<Ref<Node>(Node& parent)>& model) {
    if (!previewRoot) return;
    if (_model) _model->Destroy();
    _model = nullptr;
    previewRoot->SetActive(true);
    if (model) {
        _model = model(*previewRoot);
        // The bobbing is measured from this position, so it is read before OnUpdate first moves
        // the model.
        if (_model) _basePosition = _model->LocalPosition();
    }
    _rotationTimer = 0;
    _floatTimer = 0;
    _active = true;
    _dragging = false;
}

void Badge3DPreview::Hide() {
    _active = false;
    _dragging = false;
    if (_model) _model->Destroy();
    _model = nullptr;
    if (previewRoot) previewRoot->SetActive(false);
}

// The turn is multiplied on the right, so the axis is the model's own and turns with it. The
// caller must have checked that there is a model.
void Badge3DPreview::Turn(Vec3 axis, float degrees) const {
    _model->SetLocalRotation(_model->LocalRotation() * glm::angleAxis(Radians(degrees), axis));
}

void Badge3DPreview::OnUpdate() {
    if (!_active || !_model) return;
    const float pointerX = engine::Input::Position().x;
    if (engine::Input::WasPressed()) {
        _dragging = true;
        // Starting from the pressed position makes the first drag step 0, so the model does not
        // jump.
        _lastPointerX = pointerX;
    } else if (_dragging && engine::Input::WasReleased()) {
        _dragging = false;
        // After a drag the automatic turn eases in from the start again instead of resuming at
        // full speed.
        _rotationTimer = 0;
    }
    const float delta = Time::Delta();
    // An axis of almost no length cannot be normalized, so it means no turning at all, by hand or
    // by itself.
    if (glm::dot(rotationAxis, rotationAxis) > NoAxis) {
        const Vec3 axis = Normalized(rotationAxis);
        if (_dragging && engine::Input::IsHeld()) {
            Turn(axis, dragRotationSpeed * -(pointerX - _lastPointerX));
            _lastPointerX = pointerX;
        } else {
            _rotationTimer += delta;
            // A duration of 0 or less skips the division and gives full speed at once. With a
            // duration of 2 s, t is 0.25 after half a second.
            const float t = easeInDuration > 0 ? std::clamp(_rotationTimer / easeInDuration, 0.0f, 1.0f) : 1.0f;
            Turn(axis, targetRotationSpeed * easeCurve(t) * delta);
        }
    }
    if (enableFloat && glm::dot(floatAxis, floatAxis) > NoAxis) {
        _floatTimer += delta;
        // The factor of 2 pi makes floatSpeed a number of cycles per second: at 0.5 one rise and
        // fall takes 2 s.
        const float wave = std::sin(floatPhaseOffset + _floatTimer * floatSpeed * 2 * std::numbers::pi_v<float>);
        // The offset is added to the base position rather than the current one, so errors do not
        // build up. Normalizing the axis makes floatAmplitude the distance moved.
        _model->SetLocalPosition(_basePosition + Normalized(floatAxis) * floatAmplitude * wave);
    }
}

}  // namespace vintral
