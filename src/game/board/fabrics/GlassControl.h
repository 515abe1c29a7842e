#pragma once

#include "game/Game.h"

namespace vintral {

class ClothUpParent;
class Knot;

/// The rod that the fabrics hang from, or the cloth that hides all but their front rows.
class GlassControl final : public Component {
public:
    static Ref<GlassControl> Build(Node& parent);

    Ref<ClothUpParent> clothUpParent;

    /// Spans the fabrics from one outer knot of their front row to the other.
    void Set(Ref<Knot> leftKnot, Ref<Knot> rightKnot);
    void SetClothUpParent();
    Ref<ClothUpParent> GetClothUpParent() const { return clothUpParent; }

private:
    Ref<Node> glassStandLeft;
    Ref<Node> glassStandRight;
    Ref<Node> glassTop;
};

}  // namespace vintral
