#pragma once

#include "game/Game.h"

namespace vintral {

/// Shows a badge's model turning about its axis, speeding up gently from a standstill, and bobbing a little. A press
/// anywhere holds it, and dragging sideways spins it; on release it eases into its turn again.
class Badge3DPreview final : public Component {
public:
    /// Covers the parent.
    static Ref<Badge3DPreview> Build(Node& parent);

    /// Replaces any model shown; with none the preview stays empty.
    void Show(const std::function<Ref<Node>(Node& parent)>& model);
    void Hide();
    Ref<Node> Model() const { return _model; }

    /// In the model's own space.
    Vec3 rotationAxis{0, 1, 0};
    /// Degrees a second once eased in.
    float targetRotationSpeed = 90;
    float easeInDuration = 1.5f;
    /// The share of full speed over the ease-in, from 0 to 1.
    std::function<float(float)> easeCurve = [](float t) { return t * t * (3 - 2 * t); };
    /// Degrees for each screen pixel dragged.
    float dragRotationSpeed = 0.3f;
    bool enableFloat = true;
    Vec3 floatAxis{0, 1, 0};
    float floatAmplitude = 0.05f;
    /// Cycles a second.
    float floatSpeed = 0.5f;
    /// Radians.
    float floatPhaseOffset = 0;

private:
    void OnUpdate() override;
    void Turn(Vec3 axis, float degrees) const;

    Ref<Node> previewRoot;
    Ref<Node> _model;
    Vec3 _basePosition{};
    bool _active = false;
    bool _dragging = false;
    float _lastPointerX = 0;
    float _rotationTimer = 0;
    float _floatTimer = 0;
};

}  // namespace vintral
