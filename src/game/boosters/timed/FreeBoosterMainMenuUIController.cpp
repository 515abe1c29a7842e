#include "game/boosters/timed/FreeBoosterMainMenuUIController.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/menus/home/WinStreakRoom.h"

namespace vintral {
namespace {

/// Over the foot of the path, from the bottom of the screen, with room between the badges for their tags.
constexpr Vec2 OverPath{-440, 484};
constexpr float OverPathSpacing = 76;
/// The win streak's shelf takes the path's foot: the badges stand beside the Play button, closer together, and
/// rise from its bottom.
constexpr Vec2 BesidePlay{-440, 250};
constexpr float BesidePlaySpacing = 56;

}  // namespace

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
    Place();
    RefreshAll();
}

void FreeBoosterMainMenuUIController::Place() {
    const bool isBesidePlay = WinStreakShelfTop() > 0;
    ui::RectTransform& rect = ui::RectOf(node);
    rect.SetAnchor(ui::Bottom).SetPivot(isBesidePlay ? ui::Bottom : ui::Center);
    rect.SetAnchored(isBesidePlay ? BesidePlay : OverPath);
    node.Get<ui::StackLayout>()->spacing = isBesidePlay ? BesidePlaySpacing : OverPathSpacing;
    ui::RebuildLayout(node);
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
