/*
 * Offers two debug buttons that pass straight to the watch party manager. Each looks the instance
 * up when pressed, and does nothing if there is none.
 */
#include "game/events/watchparty/TamselWatchPartyWrapper.h"

#include "game/events/watchparty/WatchPartyManager.h"

namespace vintral {

void TamselWatchPartyWrapper::DeclareOptions(DebugOptions& options) {
    options
        .Button("ResetWatchPartySystem",
                [] {
                    if (const auto party = WatchPartyManager::Instance()) party->ResetSystemForDebug();
                })
        .Button("CompleteCurrentWatchPartyStep", [] {
            if (const auto party = WatchPartyManager::Instance()) party->CompleteCurrentStepForDebug();
        });
}

}  // namespace vintral
