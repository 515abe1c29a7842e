/*
 * Holds the constant lists that stand in for remote configuration; the two funnel lists are
 * generated ranges and the others are spelled out.
 */
#include "game/foundation/config/BuiltInLists.h"

#include <numeric>

namespace vintral::BuiltInLists {
namespace {

// Both ends are included, so FromTo(51, 271) gives 221 ids.
List FromTo(int first, int last) {
    List ids(last - first + 1);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

}  // namespace

const List DefaultLevelFunnelList = FromTo(1, 271);
const List DefaultLevelFunnelLoopList = FromTo(51, 271);
const List DefaultIgnoredLevelIds;
const List DefaultHardLevelList = {24,  29,  32,  38,  44,  49,  51,  52,  66,  74,  78,  82,  98,
                                   115, 121, 128, 132, 135, 163, 184, 194, 207, 209, 214, 216, 219};
const List DefaultVeryHardLevelList = {55,  71,  86,  90,  94,  103, 109, 112, 117, 124,
                                       131, 139, 168, 179, 183, 211, 221, 228, 230};
const List DefaultExtremeLevelList;
const List DefaultMagicNeedleSpecialBobbinIDs = {0, 1, 2, 3, 4, 5};

const List manualLevelSlotBoxCounts = {60, 120};
// The three booster lists share an index: entry 0 unlocks at level 4, costs 300 and has a count of
// 3. Their length is also the least length that GetFullList returns.
const List manualBoosterUnlockLevels = {4, 7, 13};
const List manualBoosterPrices = {300, 400, 500};
const List manualBoosterCounts = {3, 3, 3};
const List manualMechanicIds = {6,  9,  14, 18,  22,  26,  30,  35,  40,  45,  50,  56,  61,  67,  72,  76,  80, 84,
                                88, 92, 96, 101, 106, 113, 118, 125, 130, 136, 141, 146, 151, 156, 161, 166, 171};
const List manualColorModeIndexes = {0, 1, 2, 3};

}  // namespace vintral::BuiltInLists
