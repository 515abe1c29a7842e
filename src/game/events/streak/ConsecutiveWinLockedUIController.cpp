/*
 * Puts a locked button in the home screen's column and works out the level it waits for. It sets
 * itself up at once if the streak's manager is ready, and otherwise stays disabled until the
 * manager reports in. The level and the toast's words are supplied through overrides of the base
 * button.
 */
#include "game/events/streak/ConsecutiveWinLockedUIController.h"

#include <fmt/format.h>

#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<ConsecutiveWinLockedUIController> ConsecutiveWinLockedUIController::Build(Node& parent) {
    const kit::Widget face = BuildLockedColumnFace(parent, "consecutiveWinLockedButton", "magic_needle");
    return AssembleOn<ConsecutiveWinLockedUIController>(face, [&](ConsecutiveWinLockedUIController& self, Node&) {
        // The click handler and the caption are taken from the same face, so the text that changes
        // is the one on the button itself.
        self.lockedText = face.OnClick(self, &ConsecutiveWinLockedUIController::OnSelfBtnClicked)["caption"];
    });
}

void ConsecutiveWinLockedUIController::OnCreate() {
    MainMenuOpening.Join("ConsecutiveWinLockedUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("ConsecutiveWinLockedUIController.Close", *this, [this] { Close(); });
}

void ConsecutiveWinLockedUIController::OnStart() {
    const Ref<ConsecutiveWinManager> manager = ConsecutiveWinManager::Instance();
    // A manager that is already initialized may have raised its event before this button
    // subscribed, so that case goes straight to InitUI.
    if (manager && manager->IsInitialized()) {
        InitUI();
    } else {
        SetEnabled(false);
        ConsecutiveWinManager::OnManagerInitialized.Subscribe(this, &ConsecutiveWinLockedUIController::InitUI);
    }
}

// The streak's own check empties it at its unlock level, so the button asks the level itself.
std::optional<int> ConsecutiveWinLockedUIController::LockedUntilLevel() const {
    const Ref<ConsecutiveWinManager> manager = ConsecutiveWinManager::Instance();
    if (!manager || !manager->IsInitialized() || !manager->IsActive()) return {};
    // The unlock level itself counts as unlocked: with an unlock at 20, level 19 gives 20 and
    // level 20 gives nothing.
    if (PlayerData::LevelNumber() >= manager->UnlockLevel()) return {};
    return manager->UnlockLevel();
}

std::string ConsecutiveWinLockedUIController::ToastText(int unlockLevel) const {
    return fmt::format("Vizeva'd Uder will be activated at Level {}.", unlockLevel);
}

}  // namespace vintral
