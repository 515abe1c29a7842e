#pragma once

#include "game/board/fabrics/Knot.h"

namespace engine {
class Rope;
struct Material;
}  // namespace engine

namespace vintral {

class BobbinParent;

/// The yarn that carries one share of knots from a fabric to a bobbin. It rests in a pool between trips.
class KnotRope final : public Component {
public:
    /// From a share's last knot until the bobbin is told that it has ended.
    static constexpr float SettleSeconds = 0.25f;

    /// Inactive, at rest.
    static Ref<KnotRope> Build(Node& parent);

    /// Unravels the knots one by one.
    void Move(Ref<BobbinParent> bobbin, KnotList targetKnots, Ref<KnotHandler> knotHandler);
    /// The same trip within one call, unseen.
    void InstantMove(Ref<BobbinParent> bobbin, KnotList targetKnots, Ref<KnotHandler> knotHandler, bool isLastRope);
    /// Flies from where it rests to the bobbin and fills it with `value` blocks.
    void MoveForRainbowYarn(Ref<BobbinParent> bobbin, int value);

private:
    void TakeShare(Ref<BobbinParent> bobbin, KnotList targetKnots, Ref<KnotHandler> knotHandler);
    Routine WalkKnots();
    void Deliver(Knot& knot);
    void FinishShare();
    void AddKnotRope();

    Routine FillBobbinForRainbowYarn(int value);
    void AddRainbowYarnRope();

    /// Shows the rope in the bobbin's colour, with both ends at `start`.
    void Unroll(Vec3 start);
    void ApplyFootageSettings();
    void SetMaterial(const Material& material);
    void SetHighlightMaterial();
    void MoveTextureOffset();
    Ref<Node> YarnGuide() const;
    void AttachTo(Ref<Node> point);
    /// Pulls the loose end in to the bobbin.
    Tween ReelIn();
    void ResetRope();

    /// The ends at the knot's side and at the bobbin's.
    Ref<Node> knotRopeFirstAttachment;
    Ref<Node> knotRopeSecondAttachment;
    Ref<Rope> obiRod;
    KnotList _targetKnots;
    Ref<BobbinParent> _bobbinParent;
    Ref<KnotHandler> _knotHandler;
    /// Never cleared: only on a rope's very first trip does the slot's bar wait for it to arrive.
    bool _hasAttached = false;
    Tween _offsetTweener;
};

}  // namespace vintral
