#pragma once

#include "game/Game.h"

namespace engine {
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace vintral {

class ClothParent;
class GridCell;

/// One size of cloth: the frame, its two curtains and the sign, and the cells that they shut.
class ClothModel final : public Component {
public:
    static constexpr Vec3 SignPosition{-0.14f, 0.509f, -0.14f};
    static constexpr Vec3 SignTilt{-26.534f, 0, 0};
    static constexpr float SignScale = 1.12f;

    /// Inactive, and centred on the `cells` (x by z) that it covers.
    static Ref<ClothModel> Build(Node& parent, Vec2 cells);

    /// The sign.
    Ref<Node> bobbinAmountParent;

    void Init(int bobbinAmount, Ref<ClothParent> clothParent);
    void DecreaseAmount();
    void Open();
    void OpenCells();

private:
    void OnStart() override;
    void OnTriggerEnter(BoxCollider& other) override;
    void StopFindingCells();
    void FoldAway();
    void Vanish();

    Ref<BoxCollider> boxCollider;
    /// Every cell under the cloth, with a bobbin or without.
    std::vector<Ref<GridCell>> lockedEmptyCells;
    Ref<WorldText> amountText;
    std::vector<Ref<Node>> curtains;
    std::vector<Ref<Node>> ropes;
    Ref<Node> frameUp;
    Ref<ParticleSystem> endParticleSystem;
    Ref<ClothParent> _clothParent;
    int amount = 0;
    Tween _scaleTween;
    Tween _scaleParentTween;
};

}  // namespace vintral
