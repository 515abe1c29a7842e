#pragma once

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/Surface.h"

namespace engine {

/// Yarn or a chain between two moving nodes. It sags, trails behind its ends and can tear. Only a look: no rule reads
/// its shape.
class Rope final : public Surface {
public:
    static constexpr bool Copyable = true;

    Rope(Ref<Node> startPoint, Ref<Node> endPoint, const Material& material);

    Ref<Node> startPoint;
    Ref<Node> endPoint;
    /// In world units, whatever the node's scale.
    float radius = 0.055f;
    /// How far the middle hangs from the straight line, for each unit of length.
    Vec3 sag{0.05f, -0.05f, 0};
    /// How far it snakes from side to side, for each unit of length.
    float sway = 0.04f;
    /// When set, the rope runs into its end along this axis, as yarn meets a spool squarely.
    Vec3 endAxis{0};
    /// How quickly the middle catches up with the ends, and how quickly its swinging dies down.
    float stiffness = 140;
    float damping = 11;
    /// It hangs no lower than this, unless an end does.
    float floorY = 0.08f;

    /// With a mesh the rope is a chain: links that lie along their z axis, every second one turned a quarter.
    MeshRef linkMesh;
    float linkSpacing = 0.25f;
    float linkScale = 1;

    /// Forgets its motion and mends a tear: call it after moving an end a long way at once.
    void ResetShape();
    /// Parts in the middle; each half whips back to its end.
    void Tear();
    bool IsTorn() const { return _tornAt >= 0; }
    /// In the world, from the start at 0 to the end at 1.
    Vec3 PointAt(float t) const;

    void Submit(DrawList& list) const override;

private:
    /// A control point of the curve, on a spring.
    struct Weight {
        Vec3 position;
        Vec3 velocity;
    };

    void OnEnable() override { ResetShape(); }
    void OnLateUpdate() override;
    Vec3 RestingPlace(int weight) const;
    void SubmitStretch(DrawList& list, float from, float to) const;

    std::array<Weight, 2> _weights;
    bool _isMoving = false;
    double _tornAt = -1;
};

}  // namespace engine
