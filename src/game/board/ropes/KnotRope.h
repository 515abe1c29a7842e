#pragma once

#include "game/board/fabrics/Knot.h"

namespace engine {
class Rope;
}

namespace vintral {

class BobbinParent;

/// The yarn that carries one share of knots from a fabric to a bobbin. It rests in a pool between trips.
class KnotRope final : public Component {
public:
    /// Inactive, at rest.
    static Ref<KnotRope> Build(Node& parent);

    /// Unravels the knots one by one.
    void Move(Ref<BobbinParent> bobbin, KnotList targetKnots, Ref<KnotHandler> knotHandler);
    /// The same trip within one call.
    void InstantMove(Ref<BobbinParent> bobbin, KnotList targetKnots, Ref<KnotHandler> knotHandler, bool isLastRope);
    /// Flies from the booster to the bobbin and fills it with `value` blocks.
    void MoveForRainbowYarn(Ref<BobbinParent> bobbin, int value);

private:
    Ref<Node> knotRopeFirstAttachment;
    Ref<Node> knotRopeSecondAttachment;
};

}  // namespace vintral
