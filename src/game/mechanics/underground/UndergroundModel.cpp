/*
 * Fits a two-panel lid, its border and the pit below to a rectangle of cells, then opens it by
 * shrinking the panels towards their outer edges. Init measures the rectangle first, because the
 * border and the pit depend on the width stored by that step. Open gives the pit its material for
 * the current difficulty before showing it.
 */
#include "game/mechanics/underground/UndergroundModel.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/mechanics/underground/StretchBetween.h"

namespace vintral {
namespace {

constexpr Vec3 FromTopLeftCell{-0.44f + 0.01f, 0.03f, 0.44f};
constexpr float Narrowing = 0.97f;
constexpr float LineInset = 0.08f;
constexpr float OpenSeconds = 0.25f;

const ColorMode& ColorModeInUse() {
    const MaterialManager& materials = *MaterialManager::Instance();
    switch (LevelManager::Instance()->currentDifficultyId) {
        case 1: return materials.GetHardLevelColorMode();
        case 2: return materials.GetVeryHardLevelColorMode();
        default: return materials.GetColorMode();
    }
}

}  // namespace

void UndergroundModel::Init(const GridCell& topLeft, const GridCell& bottomRight) {
    node.SetParent(GridManager::Instance()->node);
    node.SetLocalPosition(topLeft.node.LocalPosition() + FromTopLeftCell);
    // This also stores currentCellsX and moves the right panel, so it must come before the border
    // and the box are placed.
    const Vec3 scale = CalculateGridScale(topLeft, bottomRight);
    for (const auto& [panel, line] : {std::pair(entryLeft, lineLeft), std::pair(entryRight, lineRight)}) {
        panel->node.SetLocalScale(scale);
        panel->materials.front().tiling = {scale.x, scale.z};
        // A line rides on its panel, but keeps its own width.
        const float inwards = panel == entryLeft ? 1 : -1;
        line->SetLocalScale({1 / scale.x, 1, 1}).SetLocalPosition({inwards * (1 - LineInset / scale.x), 0, 0});
    }
    PlaceBorder(scale.z);
    boxObject->SetLocalScale({currentCellsX, 1, scale.z});
    // The cords have already measured their lengths at full width, so the narrowing shrinks them
    // together with the posts.
    node.SetLocalScale({Narrowing, 1, 1}).SetActive(true);
}

Vec3 UndergroundModel::CalculateGridScale(const GridCell& topLeft, const GridCell& bottomRight) {
    const Vec3 span = glm::abs(bottomRight.node.LocalPosition() - topLeft.node.LocalPosition());
    // Cell centres one apart span two cells, hence the extra one. Centres 2 apart in x and 1 in z
    // give 3 columns and 2 rows: panels 1.5 wide and 1.9 deep.
    const int columns = RoundToInt(span.x) + 1;
    const int rows = RoundToInt(span.z) + 1;
    currentCellsX = columns;
    entryRight->node.SetLocalPosition({currentCellsX, 0, 0});
    return {currentCellsX / 2, 1, rows - 0.1f};
}

void UndergroundModel::PlaceBorder(float depth) {
    for (const int side : {0, 1}) {
        cornerUpObjects[side]->SetLocalPosition({side * currentCellsX, 0, 0});
        cornerDownObjects[side]->SetLocalPosition({side * currentCellsX, 0, -depth});
    }
    // Stretch reads the positions of the posts, so they have to be in place first.
    for (const auto& cord : stretchBetweenObjects) cord->Stretch();
}

void UndergroundModel::Open() {
    Material pit = ColorModeInUse().materials.front();
    // This changes a copy, so the material held by the colour mode keeps its own stencil setting.
    pit.stencil = Stencil::None;
    boxMeshRenderer->materials = {pit};
    boxObject->SetActive(true);
    for (const auto& panel : {entryLeft, entryRight})
        tween::Scale(panel, Axis::X, 0, OpenSeconds).Eased(Ease::InOutSine);
}

}  // namespace vintral
