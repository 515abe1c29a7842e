#include "game/devtools/design/ColorShuffler.h"

#include "game/board/grid/GridCell.h"
#include "game/devtools/design/RandomOrder.h"

namespace vintral {

void ColorShuffler::Shuffle() {
    std::vector<Ref<GridCell>> cells = node.GetAllInChildren<GridCell>();
    std::erase_if(cells, [](const Ref<GridCell>& cell) { return cell->GetBobbinId() == NoColor; });

    // Each colour as often as it has cells, grouped in the order in which the colours first come.
    std::vector<BobbinColor> colors;
    std::vector<int> seen;
    for (const Ref<GridCell>& first : cells) {
        const int id = first->GetBobbinId();
        if (Contains(seen, id)) continue;
        seen.push_back(id);
        for (const Ref<GridCell>& cell : cells) {
            if (cell->GetBobbinId() == id) colors.push_back(static_cast<BobbinColor>(id));
        }
    }
    PutInRandomOrder(colors);
    for (size_t index = 0; index < cells.size(); ++index) {
        cells[index]->bobbinColor = colors[index];
        cells[index]->ActivateBobbin();
    }
}

}  // namespace vintral
