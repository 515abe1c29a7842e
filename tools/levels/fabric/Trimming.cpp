/*
 * Puts a recipe's fabric obstacles onto a finished layout and writes the level out. Finish runs
 * each obstacle's trim on one shared Trimming, whose draft is a copy. A trim that needs a fabric
 * takes a plain one, and the members it sets there keep later trims off it, so the recipe's order
 * decides who gets the middle. Those trims return false before they change anything.
 */
#include "levels/fabric/Trimming.h"

#include "engine/core/Lists.h"
#include "engine/json/Record.h"
#include "game/board/fabrics/FabricRecords.h"
#include "levels/Obstacle.h"
#include "levels/Recipe.h"
#include "levels/fabric/Knitting.h"

using namespace engine;
using namespace vintral;

namespace levels {
namespace {

/// An obstacle begins no deeper than this many blocks, so that the level opens with it in sight.
constexpr int DeepestStart = 4;

/// A move that takes a plain bobbin from where it has stood since the start.
bool CanCarryKey(const Trimming& trimming, int move) {
    const std::vector<Plan::Move>& moves = trimming.plan.moves;
    const int cell = moves[move].cell;
    // Several moves may take from one cell. Only the first of them takes the bobbin that stood
    // there at the start.
    return cell >= trimming.draft.Width() && trimming.draft.uses[cell] == Draft::Use::Free &&
           std::ranges::find(moves, cell, &Plan::Move::cell) == moves.begin() + move;
}

/// The first block of the fabric that the plan has not begun before that move.
int FirstUntouchedBlock(const Trimming& trimming, int fabric, int move) {
    Knitting knitting(trimming.blocks);
    for (int i = 0; i < move; ++i) knitting.Play(trimming.plan.moves[i]);
    // Rounded up, so that a block already begun is passed over: 45 knots taken give block 3, and
    // 40 give block 2.
    return (knitting.KnotsTaken(fabric) + KnotsInBlock - 1) / KnotsInBlock;
}

}  // namespace

std::optional<std::string> Trimming::Finish(const Recipe& recipe, const Draft& draft, const Plan& plan,
                                            const Blocks& blocks, RandomGenerator& random) {
    Trimming trimming{draft, plan, blocks, random};
    for (const std::vector<int>& fabric : blocks) trimming.fabrics.push_back({fabric});
    for (const auto& [obstacle, count] : recipe.obstacles) {
        if (!obstacle->trim) continue;
        if (!obstacle->trim(trimming)) return std::nullopt;
        // Only the first of an obstacle is required. The rest are added as far as they find a
        // place.
        for (int i = 1; i < count; ++i) obstacle->trim(trimming);
    }

    // The draft is read only after the trims, since they claim cells and set design values in it.
    playtest::LevelText level = trimming.draft.Records();
    for (const Fabric& fabric : trimming.fabrics) {
        std::vector<int> knots;
        for (const int color : fabric.blocks) knots.insert(knots.end(), KnotsInBlock, color);
        level.AddFabric(knots, fabric.members);
    }
    return level.Write(recipe.id);
}

std::vector<int> Trimming::PlainFabrics() const {
    std::vector<int> plain;
    for (int i = 0; i < Count(fabrics); ++i) {
        if (fabrics[i].members.Members().empty()) plain.push_back(i);
    }
    // Nearest the middle first: of five fabrics, index 2 gets 0, 1 and 3 get 2, and 0 and 4 get 4.
    SortBy(plain, [&](int i) { return std::abs(2 * i + 1 - Count(fabrics)); });
    return plain;
}

/// Every other block, so that neighbouring fabrics make a chequerboard.
bool HideRows(Trimming& trimming) {
    const std::vector<int> plain = trimming.PlainFabrics();
    if (plain.empty()) return false;
    Trimming::Fabric& fabric = trimming.fabrics[plain.front()];
    std::vector<int> rows;
    // Fabric 2 hides blocks 1, 3, 5 and so on, fabric 3 hides 2, 4, 6. Block 0 is never hidden.
    // Block 1 becomes rows 4 to 7.
    for (int block = 1 + plain.front() % 2; block < Count(fabric.blocks); block += 2) {
        for (int row = 0; row < RowsInBlock; ++row) rows.push_back(block * RowsInBlock + row);
    }
    fabric.members.Set("questionIndexes", ToJsonValue(rows));
    return true;
}

/// The key comes as late in the plan as it can while the lock starts in sight.
bool LockRow(Trimming& trimming) {
    const std::vector<int> plain = trimming.PlainFabrics();
    if (plain.empty()) return false;
    const int deepest = trimming.random.Range(1, DeepestStart + 1);
    // Searching from the last move back makes the first fit the latest. The locked block is one
    // that the plan has not begun before it takes the key, so the lock never stands in the plan's
    // way.
    for (int move = Count(trimming.plan.moves) - 1; move >= 0; --move) {
        const int block = FirstUntouchedBlock(trimming, plain.front(), move);
        if (block > deepest || !CanCarryKey(trimming, move)) continue;

        const std::vector<int> keys{trimming.plan.moves[move].cell};
        // CanCarryKey accepts only free cells, so another lock cannot choose this one.
        trimming.draft.uses[keys.front()] = Draft::Use::Claimed;
        const std::vector<fabric::LockAndKeyMode> locks{{.currentLockKnotsParentIndex = block * RowsInBlock,
                                                         .cellsWithKeyIndexes = keys,
                                                         .materialId = trimming.draft.TakeLockColor(keys)}};
        trimming.fabrics[plain.front()].members.Set("lockAndKeyModes", ToJsonValue(locks));
        return true;
    }
    return false;
}

bool AddGarage(Trimming& trimming) {
    const std::vector<int> plain = trimming.PlainFabrics();
    if (plain.empty()) return false;
    auto& [blocks, members] = trimming.fabrics[plain.front()];
    const int first = trimming.random.Range(1, DeepestStart);
    const int count = trimming.random.Range(3, 7);
    // At least one block must remain behind the garage: starting at 2 with 4 inside, the fabric
    // needs 7.
    if (first + count >= Count(blocks)) return false;

    fabric::GarageModeControl garage{.currentKnotsParentIndex = first * RowsInBlock};
    for (int i = 0; i < count; ++i) {
        // The index stays the same because each block taken out brings the next one up to it.
        garage.knotControls.push_back({static_cast<BobbinColor>(TakeAt(blocks, first)), KnotsInBlock / RowsInBlock});
    }
    members.Set("garageModeControls", ToJsonValue(std::vector{garage}));
    return true;
}

/// Folds every run of one colour into a single block.
bool StackLayers(Trimming& trimming) {
    for (const int index : trimming.PlainFabrics()) {
        std::vector<int> folded;
        std::vector<fabric::LayeredFabricControl> stacks;
        for (const int color : trimming.fabrics[index].blocks) {
            if (folded.empty() || folded.back() != color) {
                folded.push_back(color);
                continue;
            }
            const int row = (Count(folded) - 1) * RowsInBlock;
            // Blocks of colours 1, 1, 1, 2, 2 fold into 1, 2 with stacks at row 0 of 2 layers and
            // at row 4 of 1. The count leaves out the block that stays in the fabric.
            if (stacks.empty() || stacks.back().index != row) stacks.push_back({true, row, 0});
            ++stacks.back().layerCount;
        }
        // A fabric without runs, or whose first stack starts deeper than row 16, is left as it was
        // and the next one is tried.
        if (stacks.empty() || stacks.front().index > DeepestStart * RowsInBlock) continue;
        trimming.fabrics[index] = {folded, Json::Object().Set("layeredFabricControlDataList", ToJsonValue(stacks))};
        return true;
    }
    return false;
}

bool CoverFabrics(Trimming& trimming) {
    // This is set on the whole design, so it needs no plain fabric and cannot fail.
    trimming.draft.design.Set("isKnotCovered", true);
    return true;
}

}  // namespace levels
