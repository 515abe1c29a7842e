#include "engine/physics/BoxCollider.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/BoardTags.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridModel.h"

namespace vintral {
namespace {

/// Narrower than the cell, so that an obstacle's one-cell box never reports a neighbour.
constexpr Vec3 BoxSize{0.8f, 0.4f, 0.8f};

}  // namespace

Ref<GridCell> GridCell::Build(Node& parent) {
    return Assemble<GridCell>(parent, "Cell", [](GridCell& cell, Node& node) {
        node.tag = tags::GridCell;
        node.layer = layers::Cell;
        node.Add<BoxCollider>(BoxCollider::Role::Body, BoxSize);
        cell.bobbinParent = BobbinParent::Build(node);
        cell.gridModel = GridModel::Build(node);
    });
}

}  // namespace vintral
