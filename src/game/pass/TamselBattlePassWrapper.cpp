/*
 * Adds the season pass's page to the developer menu and carries out its buttons. The page
 * registers itself while the program's statics are set up, and its actions go to the pass manager,
 * doing nothing to it when there is none.
 */
#include "game/pass/TamselBattlePassWrapper.h"

#include "game/foundation/debug/DebugOptions.h"
#include "game/foundation/save/PlayerData.h"
#include "game/pass/BattlePassManager.h"
#include "services/publisher/Olvend.h"

namespace vintral {
namespace {

// The constant exists for its initialiser, which runs Add; the page itself is made only when the
// callback is called.
[[maybe_unused]] const bool added =
    DebugCategories().Add("Battle Pass", [] { return std::make_unique<TamselBattlePassWrapper>(); });

// Takes a pointer to a manager method, so that simple buttons share one check for a missing
// manager.
void WithPass(void (BattlePassManager::*operation)()) {
    if (const auto pass = BattlePassManager::Instance()) (pass.Get()->*operation)();
}

}  // namespace

void TamselBattlePassWrapper::DeclareOptions(DebugOptions& options) {
    options.Number("InputValue", InputValue)
        .Button("AddBattlePassXp", [this] { AddBattlePassXp(); })
        .Button("ResetBattlePass", ResetBattlePass)
        .Button("CompletePass",
                [] {
                    // Without a manager the button stops here, before the reload as well.
                    if (!BattlePassManager::Instance()) return;
                    BattlePassManager::Instance()->DebugCompletePass();
                    Reload();
                })
        .Button("SetAutoPassEndDateToNow", [] { WithPass(&BattlePassManager::DebugForceExpireAutoPassDemo); })
        .Button("ShiftTimeToPassEndDate", [] { WithPass(&BattlePassManager::DebugShiftTimeToPassEndDate); });
}

void TamselBattlePassWrapper::AddBattlePassXp() {
    const auto pass = BattlePassManager::Instance();
    if (!pass) return;
    const int xp = RaisedToZero(InputValue);
    pass->DebugAddXp(xp);
    Log::Info("Added {} XP to Battle Pass.", xp);
}

// The order matters: the saved passes and the initialised flag are reset first, then the manager
// is destroyed, and the storage is saved before the restart. InstallPass adds a manager only when
// no instance exists, so one left alive would keep its old passes.
void TamselBattlePassWrapper::ResetBattlePass() {
    PlayerData::BattlePassSaves.Set("");
    *BattlePassManager::PassesInitialized = false;
    if (const auto pass = BattlePassManager::Instance()) pass->node.Destroy();
    OlvendSDK::Olvend::SaveStorage();
    Restart();
}

}  // namespace vintral
