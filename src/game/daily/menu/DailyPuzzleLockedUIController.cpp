/*
 * Runs the locked button, which shows the unlock level while the daily puzzle is enabled but not
 * yet reached. OnCreate ties it to the opening and closing of the main menu, and InitUI decides
 * from the remote record and the saved level whether it is active. A tap shows a toast with the
 * level.
 */
#include "game/daily/menu/DailyPuzzleLockedUIController.h"

#include "game/daily/records/DailyPuzzleRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Kit.h"
#include "game/menus/columns/LockedColumnButton.h"

namespace vintral {

Ref<DailyPuzzleLockedUIController> DailyPuzzleLockedUIController::Build(Node& parent) {
    const kit::Widget face = BuildLockedColumnFace(parent, "dailyPuzzleLockedButton", "daily_calendar");
    return AssembleOn<DailyPuzzleLockedUIController>(face, [&](DailyPuzzleLockedUIController& self, Node&) {
        self.lockedText = face.OnClick(self, &DailyPuzzleLockedUIController::OnSelfBtnClicked)["caption"];
    });
}

void DailyPuzzleLockedUIController::OnCreate() {
    MainMenuOpening.Join("DailyPuzzleLockedUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("DailyPuzzleLockedUIController.Close", *this, [this] { Close(); });
}

void DailyPuzzleLockedUIController::InitUI() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    const DailyPuzzleRemoteConfig* config = remote ? &remote->Record<DailyPuzzleRemoteConfig>() : nullptr;
    // With an unlock level of 10, a saved level of 8 gives 9 and stays locked, while 9 gives 10
    // and does not. DailyPuzzleMainButtonController tests the same sum with >=, so the two
    // conditions never hold together; change them as a pair.
    _isUIActive = config && config->enabled && PlayerData::Level.Get() + 1 < config->unlockLevel;
    if (_isUIActive) lockedText->SetText(fmt::format("Lvl {}", config->unlockLevel));
    SetEnabled(_isUIActive);
}

void DailyPuzzleLockedUIController::OnSelfBtnClicked() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    // The record is fetched afresh on each tap, and without a manager the tap does nothing.
    if (!remote) return;
    const int level = remote->Record<DailyPuzzleRemoteConfig>().unlockLevel;
    UIToast::ShowIfIdle(node, fmt::format("Zured Idadoz Iduduv will be activated at Level {}.", level),
                        {.StartOffset = {0, 0}, .TextColor = colors::White});
}

}  // namespace vintral
