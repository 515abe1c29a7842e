/*
 * Runs the meter from sliding in to being used. Open picks the look, loads the settings once and,
 * if the yarn is armed, starts the counting through RainbowYarnBooster::Init, which calls back
 * into Init here. Bobbins then raise currentProgress, and Decay may lower it. A tap on a full
 * meter starts the use and empties it. currentProgress is the truth, and the picture follows it
 * through _progressTween, except while emptying, when the picture goes first.
 */
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"

#include "engine/ui/Effects.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBooster.h"
#include "game/boosters/rainbow/level/RainbowYarnTutorial.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

using RainbowYarnSystem::RainbowYarnManager;

void RainbowYarnBoosterInGameUi::Open() {
    // The look is chosen before SetData, because ShowLocked writes to whichever face is current.
    OptionControl(RainbowYarnManager::Instance()->UseDecayMode());
    SetData();
    // A Close still under way would otherwise go on to hide the node.
    _slideTween.Kill();
    node.SetActive(true);
    _slideTween = tween::AnchoredY(node, ShownY, 1).Eased(Ease::InOutBack, 1).OnComplete([this] {
        // A locked meter can be tapped too, since the tap is what brings up the info text.
        _face.btn->interactable = true;
        if (!_isActive) return;
        BoosterObjectsManager::Instance()->GetRainbowYarnBooster()->Init();
        StartIconAnimate();
    });
}

void RainbowYarnBoosterInGameUi::Close() {
    _decayLoop.Stop();
    _face.btn->interactable = false;
    _slideTween.Kill();
    _slideTween =
        tween::AnchoredY(node, HiddenY, 0.5f).Eased(Ease::InOutBack, 1).OnComplete([this] { node.SetActive(false); });
}

void RainbowYarnBoosterInGameUi::OptionControl(bool useDecayMode) {
    // The swap happens once and is never undone. Without decay mode the exchange is not reached,
    // so the flag stays clear.
    if (!useDecayMode || std::exchange(_decayModeIsActive, true)) return;
    _face.root->SetActive(false);
    _face = _optionSecond;
    _face.root->SetActive(true);
}

void RainbowYarnBoosterInGameUi::SetData() {
    // Settings are taken at the first Open and kept, even if the armed state changes afterwards.
    if (std::exchange(_notAgainSetData, true)) return;
    if (RainbowYarnTutorial::IsTutorialLevel()) {
        _rainbowInGameSettings = RainbowYarnManager::Instance()->GetRainbowYarnRemoteConfig();
        // Init then starts no Decay, so the tutorial's meter cannot drain while the player reads.
        _rainbowInGameSettings.useDecayMode = false;
    } else if (const auto& armed = *RainbowYarnManager::PendingStateForInGame) {
        _rainbowInGameSettings = *armed;
    } else {
        ShowLocked();
    }
}

void RainbowYarnBoosterInGameUi::ShowLocked() {
    const int wins = *RainbowYarnManager::TotalWinCount;
    const int threshold = RainbowYarnManager::Instance()->Threshold();
    _isActive = false;
    _face.inActiveIcon->SetEnabled(true);
    _face.lockImg->SetActive(true);
    _face.textsParent->SetActive(true);
    _face.currentCountText->SetNumber(wins);
    _face.targetCountText->SetNumber(threshold);
    // Widened first, so that no pair of int values can overflow the subtraction. With 9 wins of 10
    // it gives 1, and the text says "level".
    const int64_t levelsLeft = int64_t{threshold} - wins;
    infoText->SetText(
        fmt::format("Beat {} {} to activate Rainbow Yarn", levelsLeft, levelsLeft == 1 ? "level" : "levels"));
}

void RainbowYarnBoosterInGameUi::InfoTextShow() {
    // Further taps are ignored while the text is still moving.
    if (_infoTextTween) return;
    infoCanvas->node.SetActive(true);
    _infoTextTween = tween::Sequence(this)
                         .Append(tween::Fade(infoCanvas, 1, 0.1f).Eased(Ease::InOutSine))
                         .Append(tween::AnchoredY(infoCanvas, 100, 1).Eased(Ease::InOutBack, 1.25f))
                         .AppendInterval(2)
                         .Append(tween::Fade(infoCanvas, 0, 0.25f).Eased(Ease::InOutSine))
                         .Join(tween::AnchoredY(infoCanvas, InfoTextRestY, 0.25f).Eased(Ease::InOutSine))
                         .Unscaled()
                         .OnComplete([this] { infoCanvas->node.SetActive(false); });
}

// Filling and draining.

void RainbowYarnBoosterInGameUi::Init() {
    // A target of 5 bobbins makes each worth 0.2. The lower bound of 1 avoids dividing by zero or
    // filling backwards.
    progressIncreaseValue = 1 / static_cast<float>(std::max(_rainbowInGameSettings.targetActivationThreshold, 1));
    if (!_rainbowInGameSettings.useDecayMode) return;
    _decayDelayTimer = _rainbowInGameSettings.decayStartDelay;
    // Two loops at once would drain the meter at double speed.
    _decayLoop.Stop();
    _decayLoop = StartRoutine(Decay());
}

void RainbowYarnBoosterInGameUi::IncreaseProgress() {
    // Some fractions, twelfths for one, add up to just under 1.
    constexpr float AsGoodAsFull = 0.9999f;
    if (!_isActive || IsFull()) return;
    currentProgress += progressIncreaseValue;
    if (currentProgress > AsGoodAsFull) currentProgress = 1;
    _decayDelayTimer = _rainbowInGameSettings.decayStartDelay;
    ShowProgress();
}

void RainbowYarnBoosterInGameUi::FullForTutorial() {
    _decayLoop.Stop();
    currentProgress = 1;
    // This may cut short the emptying after a use.
    _tappedRainbowIsAvailable = true;
    ShowProgress();
}

// Only the picture takes 0.1 seconds. currentProgress is already set, so a meter that has just
// filled can be used before the ready animation starts.
void RainbowYarnBoosterInGameUi::ShowProgress() {
    _progressTween.Kill();
    _progressTween =
        tween::Fill(_face.circleProgressImg, currentProgress, 0.1f).Eased(Ease::InOutSine).OnComplete([this] {
            if (IsFull()) StopIconAnimate();
        });
}

void RainbowYarnBoosterInGameUi::ResetProgress() {
    _progressTween.Kill();
    // currentProgress stays at 1 until the picture is empty. Bobbins completed in that time add
    // nothing, and _tappedRainbowIsAvailable has to hold off a second tap, as IsFull would let it
    // through.
    _progressTween = tween::Fill(_face.circleProgressImg, 0, 0.4f).Eased(Ease::InOutSine).OnComplete([this] {
        currentProgress = 0;
        _tappedRainbowIsAvailable = true;
        _decayDelayTimer = _rainbowInGameSettings.decayStartDelay;
    });
}

Routine RainbowYarnBoosterInGameUi::Decay() {
    for (;;) {
        co_await NextStep();
        // The delay runs down even under a popup, since MayDecay is asked only afterwards. At 0.05
        // a second, a bobbin worth 0.2 is then lost in 4 seconds.
        if (_decayDelayTimer > 0) {
            _decayDelayTimer -= Time::Delta();
        } else if (MayDecay()) {
            const float loss = _rainbowInGameSettings.decayRatePerSecond * Time::Delta();
            currentProgress = std::max(currentProgress - loss, 0.0f);
            _face.circleProgressImg->fillAmount = currentProgress;
            if (_isIconReadyAnimate && !IsFull()) LeaveReady();
        }
    }
}

bool RainbowYarnBoosterInGameUi::MayDecay() const {
    // A running tween writes the same fillAmount, so the drain waits for it to finish.
    if (_progressTween || (IsFull() && _rainbowInGameSettings.stopDecayWhenReady)) return false;
    return PopUpManager::Instance()->GetActiveOpenPopUpCount() < 1 && !ShopManager::Instance()->GetShopIsOpen();
}

// Using it.

void RainbowYarnBoosterInGameUi::TappedRainbowYarnBoosterAction() {
    if (FailureManager::Instance()->GetIsFailureEffectStarted() || !_tappedRainbowIsAvailable) return;
    if (!_isActive) InfoTextShow();
    // The use is attempted only with a full meter. If it is refused, the progress is kept and the
    // player can try again.
    if (!IsFull() || !BoosterObjectsManager::Instance()->RainbowYarnBoosterAction()) {
        HapticManager::Instance()->PlayWarning();
        // The tutorial holds the board, so no bobbin would ever come to wait.
        BoosterManager::Instance()->rainbowYarnTutorial->Abandon();
        return;
    }
    _tappedRainbowIsAvailable = false;
    ++totalUsedCount;
    BoosterManager::Instance()->RainbowYarnShowTutorialOpenOrClose(false);
    HapticManager::Instance()->PlayConstant(0.25f, 0.3f, 0.2f);
    LeaveReady();
    ResetProgress();
}

void RainbowYarnBoosterInGameUi::OpenOrCloseTutorialArrow(bool isOpen) {
    // An earlier fade-out must not finish and hide an arrow that has just been opened again.
    _arrowTween.Kill();
    if (isOpen) arrowTutorialCanvas->node.SetActive(true);
    _arrowTween = tween::Fade(arrowTutorialCanvas, isOpen ? 1 : 0, 0.25f).Eased(Ease::InOutSine);
    if (!isOpen) _arrowTween.OnComplete([this] { arrowTutorialCanvas->node.SetActive(false); });
}

}  // namespace vintral
