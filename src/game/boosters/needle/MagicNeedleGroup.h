#pragma once

#include "game/Game.h"

namespace engine {
class WorldGraphic;
}

namespace vintral {

class GridCell;
class MagicNeedleBooster;

/// The pincushion that slides over the darkened board and lets the magic needles go.
class MagicNeedleGroup final : public Component {
public:
    /// Turned like this, it faces the camera.
    static constexpr Vec3 Upright{60, 0, 0};

    static Ref<MagicNeedleGroup> Build(Node& parent);

    /// Sends `amount` needles to the cells. With too few cells or slots the level goes on without them.
    void Init(int amount, std::vector<Ref<GridCell>> cells);
    /// The needles have risen, and the cushion leaves.
    void Close();
    /// Fills the needles' bobbins, and soon gives the board back.
    void MagicNeedleActivated();

private:
    std::vector<Ref<MagicNeedleBooster>> NeedlesFor(int amount) const;
    void Abandon();
    void Darken();
    Tween SlideIn();
    void SlideOut();
    Routine Launch(std::vector<Ref<GridCell>> cells);
    void PlayHapticSoftInvoke();
    void SetTrueTouchHandlerSetShouldUpdateWork();

    /// From the left.
    Ref<MagicNeedleBooster> firstMagicNeedleBooster;
    Ref<MagicNeedleBooster> secondMagicNeedleBooster;
    Ref<MagicNeedleBooster> thirdMagicNeedleBooster;
    Ref<Node> pillowModel;
    Ref<WorldGraphic> blackEffect;
    /// Carries the cushion and the needles.
    Ref<Node> parent;
    /// In flight order.
    std::vector<Ref<MagicNeedleBooster>> activeMagicNeedleBoosters;
};

}  // namespace vintral
