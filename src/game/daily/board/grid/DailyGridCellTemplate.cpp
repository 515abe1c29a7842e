/*
 * Builds a daily grid cell as a node with a felt pad, leaving its name, place and coordinates to
 * DailyGridManager::CreateGrid.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/daily/board/grid/DailyGridCell.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr Color CellCloth = Color::Hex(0xf6e7cf);

MeshRef PadMesh() {
    // Built on the first call and then shared by the cells.
    static const MeshRef mesh = shapes::Plate({0.92f, 0.92f}, 0.2f, 0.02f, 0.01f).Build();
    return mesh;
}

}  // namespace

Ref<DailyGridCell> DailyGridCell::Build(Node& parent) {
    return Assemble<DailyGridCell>(parent, "DailyGridCell", [](DailyGridCell&, Node& root) {
        AddMesh(root, "pad", PadMesh(), Material::Felt(CellCloth), {0, 0.005f, 0});
    });
}

}  // namespace vintral::DailyPuzzleSystem
