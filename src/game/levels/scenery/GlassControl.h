#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

class ClothUpParent;
class Knot;

/// The rod that the fabrics hang from, or the cloth that hides all but their front rows.
class GlassControl final : public Component {
public:
    static constexpr float RodLength = 5.835f;

    /// Inactive until Set.
    static Ref<GlassControl> Build(Node& parent);

    Ref<ClothUpParent> clothUpParent;

    /// Spans the fabrics from one outer knot of their front row to the other.
    void Set(Ref<Knot> leftKnot, Ref<Knot> rightKnot);
    void SetClothUpParent();
    Ref<ClothUpParent> GetClothUpParent() const { return clothUpParent; }
    /// The world z from which the fabrics are out of sight.
    float HiddenFromZ() const;

private:
    void OnDisable() override;
    /// Fits the backing to the fabrics, and hides whatever of them lies beyond the rod.
    void Frame(float centerX, float width, float frontZ, float rodZ);

    /// Outside this node, so that it hears of the level's colour mode before the rod is shown.
    Ref<MeshRenderer> backing;
    Ref<Node> curtain;
    Ref<Node> glassStandLeft;
    Ref<Node> glassStandRight;
    Ref<Node> glassTop;
};

}  // namespace vintral
