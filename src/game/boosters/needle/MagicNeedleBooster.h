#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

class BobbinParent;
class GridCell;
class Slot;

/// The values of "magic_needle_animation_option".
enum class NeedleAnimation { Together, InTurn, FilledInTurn };

/// One magic needle: it rises out of the cushion, pierces a bobbin and carries it to a slot.
class MagicNeedleBooster final : public Component {
public:
    /// `side` is -1, 0 or 1 from the left.
    static Ref<MagicNeedleBooster> Build(Node& parent, Node& cushion, float side);
    static NeedleAnimation Option();

    /// Shows it in the cushion.
    void OpenEffect();
    /// It rises, and will set off `delay` seconds after the first needle.
    void Init(Ref<GridCell> cell, Ref<Slot> slot, float delay);
    /// It hovers, and then flies.
    void RotateEffect();
    /// Takes knots by force for the bobbin in its slot, or for `bobbin` when that is empty.
    void MagicNeedleActivate(Ref<BobbinParent> bobbin);
    void SetIsLastOneMagicNeedle() { isLastOneMagicNeedle = true; }

private:
    static constexpr float BodyScale = 0.44315f;
    static constexpr float FlightScale = 0.5f;
    /// The pose in which it has pierced the bobbin. The template aims the model by it.
    static constexpr Vec3 FromCell{-0.5499999f, 1, -0.0999999f};
    static constexpr Vec3 StabPosition{0.24f, -0.15f, 1.5f};
    static constexpr Vec3 StabEuler{-61.533f, 5.18f, -27.402f};
    static constexpr Vec3 TipEuler{-45, -50, 75};

    void MoveUp();
    void Stretch(float height, float outSeconds, float backSeconds, float overshoot);
    void Move();
    Routine Fly();
    void FollowBobbin();
    void Pierce();
    Routine JumpToSlot();
    void DropBobbin();

    Ref<GridCell> targetGridCell;
    Ref<Slot> targetSlot;
    Ref<BobbinParent> bobbinParent;
    bool isLastOneMagicNeedle = false;
    float duration = 0;

    /// The body, and on it the tip, from which the bobbin hangs.
    Ref<Node> childModel;
    Ref<Node> magicNeedleModel;
    Vec3 childModelUpPosition;
    /// Where the tip must be on the body for the stab to go through the bobbin.
    Vec3 _tipStabPosition;
    /// The cushion's bulge round the needle; its blend shape is how high that stands.
    Ref<MeshRenderer> pillowShader;
    Ref<Node> starParticleSystem;
    Tween _childModelRotateTween;
};

}  // namespace vintral
