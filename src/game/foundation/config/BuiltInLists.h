#pragma once

#include <vector>

/// What each list of RemoteManager holds when the remote configuration does not give it.
namespace vintral::BuiltInLists {

using List = std::vector<int>;

extern const List DefaultLevelFunnelList;
extern const List DefaultLevelFunnelLoopList;
extern const List DefaultIgnoredLevelIds;
extern const List DefaultHardLevelList;
extern const List DefaultVeryHardLevelList;
extern const List DefaultExtremeLevelList;
extern const List DefaultMagicNeedleSpecialBobbinIDs;

/// The levels at which the two extra slots unlock.
extern const List manualLevelSlotBoxCounts;
/// These three are for scissors, bobbins-up and shuffle.
extern const List manualBoosterUnlockLevels;
extern const List manualBoosterPrices;
extern const List manualBoosterCounts;
/// The level files that introduce an obstacle.
extern const List manualMechanicIds;
extern const List manualColorModeIndexes;

}  // namespace vintral::BuiltInLists
