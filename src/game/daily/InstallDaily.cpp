#include "game/Game.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/slots/Orders.h"

namespace vintral {
namespace {

void InstallDaily(Node& root) {
    DailyProgressMonthFolding.Join("DailyPuzzleProgress.FoldMonthIntoCloud", root,
                                   &DailyPuzzleProgress::FoldMonthIntoCloud);
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Daily", InstallDaily);

}  // namespace
}  // namespace vintral
