#include "game/boosters/timed/FreeBoosterMainMenuUIController.h"

#include "engine/ui/Text.h"
#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/TimeDisplayFormatter.h"

namespace vintral {

void FreeBoosterMainMenuUIController::OnCreate() {
    MainMenuOpening.Join("FreeBoosterMainMenuUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("FreeBoosterMainMenuUIController.Close", *this, [this] { Close(); });
}

void FreeBoosterMainMenuUIController::OnStart() {
    FreeBoosterManager::OnStarted.Subscribe(this, [this](int id) { ShowBadge(id, true); });
    FreeBoosterManager::OnTick.Subscribe(this, &FreeBoosterMainMenuUIController::ShowRemaining);
    FreeBoosterManager::OnExpired.Subscribe(this, [this](int id) { ShowBadge(id, false); });
}

void FreeBoosterMainMenuUIController::Open() {
    _isOpen = true;
    RefreshAll();
}

void FreeBoosterMainMenuUIController::Close() {
    _isOpen = false;
    for (int id = 0; id < BoosterId::Count; ++id) ShowBadge(id, false);
}

void FreeBoosterMainMenuUIController::RefreshAll() {
    const Ref<FreeBoosterManager> free = FreeBoosterManager::Instance();
    if (!free) return;
    for (int id = 0; id < BoosterId::Count; ++id) ShowRemaining(id, free->GetRemaining(id));
}

void FreeBoosterMainMenuUIController::ShowBadge(int boosterID, bool isShown) {
    // The timers go on ticking during a level.
    _roots.at(boosterID)->SetActive(isShown && _isOpen);
}

void FreeBoosterMainMenuUIController::ShowRemaining(int boosterID, TimeSpan remaining) {
    ShowBadge(boosterID, remaining > TimeSpan());
    _timerTexts.at(boosterID)->SetText(TimeDisplayFormatter::ShortFormatRemaining(remaining));
}

}  // namespace vintral
