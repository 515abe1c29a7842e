/*
 * Runs the two stages of the lesson over the board. At the level's start a message fades in with
 * touch stopped, and touch returns once it has faded out. Later Open puts the spotlight and the
 * finger on the meter and holds the board, and Close undoes that. Both stages share one overlay,
 * one fade and the managers' input switches, so an opening has to be paired with its closing.
 */
#include "game/boosters/rainbow/level/RainbowYarnTutorial.h"

#include "game/board/grid/TouchManager.h"
#include "game/board/grid/TutorialManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/bar/BarMeasures.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr float FingerY = -1084;
/// By then a popup that was closing has given the board its input back.
constexpr float BoardLockDelay = 1.1f;

RainbowYarnBoosterInGameUi& Meter() {
    return *BoosterManager::Instance()->rainbowYarnBoosterInGameUi;
}

void SpotlightMeter(bool isOn) {
    BoosterObjectsManager::Instance()->OpenOrCloseRainbowYarnTutorialSprites(isOn);
    BoosterManager::Instance()->OpenOrCloseDefaultBoosters(!isOn);
    Meter().OpenOrCloseTutorialArrow(isOn);
    Meter().SetIsTutorialActive(isOn);
}

}  // namespace

bool RainbowYarnTutorial::IsTutorialLevel() {
    return LevelManager::Instance()->GetCurrentJsonId() == BoosterManager::RainbowYarnTutorialJsonId;
}

void RainbowYarnTutorial::OpenLevelStartTutorial() {
    node.SetActive(true);
    TouchManager::Instance()->SetStopWorking(true);
    HapticManager::Instance()->PlaySoft();
    Fade(1);
}

void RainbowYarnTutorial::CloseLevelStartTutorial() {
    Fade(0).OnComplete([this] {
        HapticManager::Instance()->PlaySoft();
        node.SetActive(false);
        TouchManager::Instance()->SetStopWorking(false);
    });
}

void RainbowYarnTutorial::Open() {
    // The last bobbin leaves its slot after the win.
    if (CompletedManager::Instance()->GetIsCompleted()) return;
    // Set only past the win check, so Abandon does nothing after an Open that was turned away.
    _isPrompting = true;
    HapticManager::Instance()->PlaySuccess();
    node.SetActive(true);
    SpotlightMeter(true);
    SetFalseTouchHandlerSetShouldUpdateWork();
    // The hold is applied three times: at once, at the end of the 0.25 second fade and after 1.1
    // seconds, so it is renewed if the board's input is switched back on in between.
    CallAfter(BoardLockDelay, &RainbowYarnTutorial::SetFalseTouchHandlerSetShouldUpdateWork);
    Fade(1).OnComplete([this] { SetFalseTouchHandlerSetShouldUpdateWork(); });
    PointAtMeter();
}

void RainbowYarnTutorial::PointAtMeter() {
    levelStartMessage->SetActive(false);
    tapMessage->SetActive(true);
    HapticManager::Instance()->PlaySoft();
    Meter().FullForTutorial();
    TutorialManager::Instance()->SetFingerUi(BoosterBar::RainbowYarnMeterX, FingerY, false);
}

void RainbowYarnTutorial::Close() {
    _isPrompting = false;
    TouchManager::Instance()->SetStopWorking(false);
    SpotlightMeter(false);
    // Without this, closing within 1.1 seconds of opening would let the late call hold the board
    // again.
    CancelCalls(&RainbowYarnTutorial::SetFalseTouchHandlerSetShouldUpdateWork);
    TutorialManager::Instance()->Stop();
    Fade(0).OnComplete([this] {
        node.SetActive(false);
        PopUpManager::Instance()->ReleaseBoardInput();
    });
}

void RainbowYarnTutorial::Abandon() {
    if (_isPrompting) Close();
}

void RainbowYarnTutorial::SetFalseTouchHandlerSetShouldUpdateWork() {
    TouchManager::Instance()->SetShouldUpdateWork(false);
}

Tween RainbowYarnTutorial::Fade(float alpha) {
    // Stops the fade in progress, so opening and closing don't pull the alpha both ways.
    _fade.Kill();
    return _fade = tween::Fade(canvasGroup, alpha, 0.25f).Eased(Ease::Linear);
}

}  // namespace vintral
