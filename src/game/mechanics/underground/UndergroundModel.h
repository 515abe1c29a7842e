#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

class GridCell;
class StretchBetween;

/// The trapdoor over an underground area, and the pit that shows when it slides open. Its origin is its top left
/// corner.
class UndergroundModel final : public Component {
public:
    /// Inactive.
    static Ref<UndergroundModel> Build(Node& parent);

    /// Spans the cells between these two.
    void Init(const GridCell& topLeft, const GridCell& bottomRight);
    void Open();

private:
    /// The scale of each of the two lid panels.
    Vec3 CalculateGridScale(const GridCell& topLeft, const GridCell& bottomRight);
    void PlaceBorder(float depth);

    Ref<MeshRenderer> entryLeft;
    Ref<MeshRenderer> entryRight;
    /// Left, then right.
    std::vector<Ref<Node>> cornerUpObjects;
    std::vector<Ref<Node>> cornerDownObjects;
    std::vector<Ref<StretchBetween>> stretchBetweenObjects;
    Ref<Node> boxObject;
    Ref<MeshRenderer> boxMeshRenderer;
    /// The strips where the panels meet.
    Ref<Node> lineLeft;
    Ref<Node> lineRight;
    float currentCellsX = 0;
};

}  // namespace vintral
