#pragma once

#include "engine/render/Material.h"
#include "game/board/fabrics/Knot.h"

namespace engine {
class Rope;
}

namespace vintral::DailyPuzzleSystem {

class DailyBobbinParent;
class DailyKnotHandler;

/// Yarn that visits its share of knots one by one and carries each into its bobbin, then reels itself in and goes back
/// to the pool.
class DailyKnotRope final : public Component {
public:
    static constexpr float RetractSeconds = 0.25f;

    /// Inactive, in the pool.
    static Ref<DailyKnotRope> Build(Node& parent);

    void Move(Ref<DailyBobbinParent> bobbinParent, KnotList targetKnots, std::vector<Ref<DailyKnotHandler>> handlers,
              const Material& ropeMaterial);
    void ResetRope();
    void SetMaterial(const Material& material);

    /// Local x of the two ends at rest.
    Vec2 resetPosition{0.024f, 2.199f};

private:
    Routine CarryKnots();

    Ref<Node> knotRopeFirstAttachment;
    Ref<Node> knotRopeSecondAttachment;
    Ref<Rope> rope;
    Vec3 _targetPos;
    KnotList _targetKnots;
    std::vector<Ref<DailyKnotHandler>> _handlers;
    Ref<DailyBobbinParent> _bobbinParent;
    bool _isAttached = false;
    Tween _textureTween;
};

}  // namespace vintral::DailyPuzzleSystem
