/*
 * Reorders the colours of each fabric block by block, without moving colours between fabrics, and
 * can set a numbered completion flag in the preferences.
 */
#include "game/levels/shuffle/GameFlowManager.h"

#include "engine/core/Random.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/foundation/save/Prefs.h"

namespace vintral {

void GameFlowManager::ShuffleLevel() {
    for (const Ref<KnotHandler>& handler : KnotManager::Instance()->GetKnotHandlers()) {
        const RowList& rows = handler->GetKnotParents();
        std::vector<int> colors;
        // The first knot of a block speaks for all its rows. Ten rows would give three colours,
        // from rows 0, 4 and 8, and FillKnotHandler would then refuse them, as three blocks need
        // twelve rows.
        for (int row = 0; row < Count(rows); row += KnotsParent::RowsInBlock) {
            colors.push_back(rows[row]->GetKnots().at(0)->GetKnotId());
        }
        Random::Shuffle(colors);
        FillKnotHandler(colors, rows);
    }
}

void GameFlowManager::FillKnotHandler(const std::vector<int>& colors, const RowList& knotParents) {
    const int required = Count(colors) * KnotsParent::RowsInBlock;
    if (required != Count(knotParents)) {
        Log::Error("Active knot line count: {}", Count(knotParents));
        Log::Error("Required knot line count: {}", required);
        Log::Error("Make sure both are same.");
        return;
    }
    for (int row = 0; row < required; ++row) {
        for (const Ref<Knot>& knot : knotParents[row]->GetKnots()) {
            // Integer division gives rows 0 to 3 the first colour and rows 4 to 7 the second.
            knot->ChangeIdAndMaterial(colors[row / KnotsParent::RowsInBlock], true);
        }
    }
}

void GameFlowManager::SetCompletedLevel(int jsonId) {
    Prefs::SetInt(fmt::format("shuffleControl{}", jsonId), 1);
}

}  // namespace vintral
