/*
 * Connects the booster bar with the rainbow yarn: it decides whether the yarn's meter belongs on
 * the bar and shows the yarn's tutorials. WatchRainbowYarn leads to
 * RainbowYarnBoosterRemoteControl, which sets _rainbowYarnIsActive. The meter's opening and
 * closing and the in-level tutorial do nothing until that flag is set.
 */
#include "game/board/grid/TouchManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/boosters/rainbow/level/RainbowYarnTutorial.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

using RainbowYarnSystem::RainbowYarnManager;

constexpr float MessageFadeSeconds = 0.25f;
// Counted from the opening, fade-in included: the screen is fully dimmed from 0.25 s to 1.75 s,
// and is clear again at about 2 s.
constexpr float MessageSeconds = 1.75f;

}  // namespace

void BoosterManager::WatchRainbowYarn() {
    RainbowYarnManager::OnManagerInitialized.Subscribe(this, &BoosterManager::RainbowYarnBoosterRemoteControl);
    // The manager may have been initialized before this subscription, in which case the event has
    // already passed and the check has to be made now.
    if (const auto yarn = RainbowYarnManager::Instance(); yarn && yarn->IsInitialized())
        RainbowYarnBoosterRemoteControl();
}

void BoosterManager::RainbowYarnBoosterRemoteControl() {
    // Needs a living manager, which holds for both uses above: one follows its event, the other a
    // null check.
    const RainbowYarnManager& yarn = *RainbowYarnManager::Instance();
    // The flag is only raised here, not lowered. With unlock level 10, level 9 leaves it as it was
    // and level 10 sets it.
    if (yarn.IsActive() && PlayerData::LevelNumber() >= yarn.UnlockLevel()) _rainbowYarnIsActive = true;
}

void BoosterManager::OpenOrCloseRainbowYarnMeter(bool isOpen) {
    if (_rainbowYarnIsActive) isOpen ? rainbowYarnBoosterInGameUi->Open() : rainbowYarnBoosterInGameUi->Close();
}

void BoosterManager::TappedRainbowYarnBooster() {
    rainbowYarnBoosterInGameUi->TappedRainbowYarnBoosterAction();
}

void BoosterManager::RainbowYarnShowTutorialStart() {
    if (!_rainbowYarnIsActive || !RainbowYarnTutorial::IsTutorialLevel()) return;
    if (rainbowYarnBoosterInGameUi->GetIsActive()) TouchManager::Instance()->SetStopWorking(true);
}

void BoosterManager::RainbowYarnShowTutorialOpenOrClose(bool isShow) {
    if (!_rainbowYarnIsActive || !RainbowYarnTutorial::IsTutorialLevel()) return;
    // Closing notes the tutorial as shown whether or not the meter is active; opening needs an
    // active meter.
    if (!isShow) {
        PlayerData::RainbowYarnTutorialShown.Set(true);
        rainbowYarnTutorial->Close();
    } else if (rainbowYarnBoosterInGameUi->GetIsActive()) {
        rainbowYarnTutorial->Open();
    }
}

void BoosterManager::RainbowYarnLevelStartTutorial() {
    rainbowYarnTutorial->OpenLevelStartTutorial();
    FadeBlackIn(MessageFadeSeconds, Ease::Linear);
    CallAfter(MessageSeconds, &BoosterManager::CloseRainbowYarnLevelStartTutorial);
}

void BoosterManager::CloseRainbowYarnLevelStartTutorial() {
    rainbowYarnTutorial->CloseLevelStartTutorial();
    FadeBlackOut(MessageFadeSeconds, Ease::Linear);
}

}  // namespace vintral
