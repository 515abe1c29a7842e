/*
 * Works on the rows below the node in blocks of four: Read samples a colour for each block,
 * Shuffle reorders the colours, and Fill paints them back.
 */
#include "game/devtools/design/KnotFiller.h"

#include "game/board/fabrics/Knot.h"
#include "game/board/fabrics/KnotsParent.h"
#include "game/devtools/design/RandomOrder.h"

namespace vintral {

void KnotFiller::Read() {
    colors.clear();
    const auto& rows = node.Children();
    for (size_t index = 0; index < rows.size(); index += RowsInBlock) {
        const Node* first = rows[index]->Children().empty() ? nullptr : rows[index]->Children().front();
        // A block skipped here leaves the list short, and Fill then refuses it: 12 rows with two
        // colours read give 12 against 8.
        const Ref<Knot> knot = first ? first->Get<Knot>() : nullptr;
        // A row without a knot in front has no colour to read.
        if (knot) colors.push_back(static_cast<BobbinColor>(knot->GetKnotId()));
    }
}

void KnotFiller::Shuffle() {
    PutInRandomOrder(colors);
}

void KnotFiller::Fill() {
    const int required = Count(node.Children());
    const int colored = RowsInBlock * Count(colors);
    if (required != colored) {
        Log::Error("Required grid count: {}", required);
        Log::Error("Colored grid count: {}", colored);
        Log::Error("Make sure both are same.");
        return;
    }
    for (int index = 0; index < required; ++index) {
        const Ref<KnotsParent> row = node.Children()[index]->Get<KnotsParent>();
        if (!row) continue;
        // Integer division picks the block: rows 4 to 7 all take colors[1]. The equal counts
        // checked above keep this index in range.
        row->knotControls = {{colors[index / RowsInBlock], KnotsInRow}};
        row->ChangeKnotsMaterial();
    }
}

}  // namespace vintral
