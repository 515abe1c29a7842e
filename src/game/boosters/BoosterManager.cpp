/*
 * Runs the booster bar: it starts and ends the active booster, counts uses, and opens, closes or
 * locks the buttons. ActivateBooster puts a booster in _activeBoosts and applies it;
 * DeactivateBooster takes the front one out, removes its boost, ends a running tutorial and closes
 * the info panel. The buttons sit in _currentBoosters by id, and calls for the whole bar loop over
 * that list. The black fade shares one tween, so a new fade replaces the one before it.
 */
#include "game/boosters/BoosterManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/bar/BoosterInfoPanel.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

constexpr float BlackFadeAlpha = 0.8f;

}  // namespace

void BoosterManager::OnStart() {
    ResetBoosterUsedCount();
    WatchRainbowYarn();
}

BaseBooster& BoosterManager::Booster(int boosterID) const {
    // The id is the index, so the list must be in id order; at throws for an id outside it.
    return *_currentBoosters.at(boosterID);
}

// The active booster.

void BoosterManager::ActivateBooster(BaseBooster& booster) {
    if (!booster.CanUseBooster()) return;
    // The booster is listed before its boost is applied, so a DeactivateBooster call made from
    // within ApplyBoost would already find it.
    _activeBoosts.push_back(booster);
    booster.ApplyBoost();
}

void BoosterManager::DeactivateBooster(bool isConsumeUse) {
    if (_activeBoosts.empty()) return;
    // This reference keeps the booster at hand after its entry is erased. Erasing comes before
    // RemoveBoost, so that a nested call cannot end the same booster twice.
    const Ref<BaseBooster> booster = _activeBoosts.front();
    _activeBoosts.erase(_activeBoosts.begin());
    booster->RemoveBoost(isConsumeUse);
    TutorialDeactiveControl();
    CloseBoosterInfoPanel();
}

void BoosterManager::DeactiveWithIdBoostersControl(int id) {
    if (!_activeBoosts.empty() && _activeBoosts.front()->GetBoosterID() == id) DeactivateBooster(false);
}

void BoosterManager::ActivateTutorialBooster(IBooster& booster) {
    booster.StartTutorial();
}

void BoosterManager::TutorialDeactiveControl() {
    // Buttons are turned on only if a tutorial was running; ending a booster outside one leaves
    // them as they are.
    if (std::exchange(_isTutorialTime, false)) SetBoostersBtnInteractable(true);
}

void BoosterManager::ReportUse(int boosterID) {
    // Of throws for an unknown id, so such a use is neither sent nor counted.
    AnalyticsManager::BoosterUsed(BoosterKind::Of(boosterID).eventName);
    if (boosterID == BoosterId::Scissors) ++scissorsUsedCount;
    if (boosterID == BoosterId::BobbinsUp) ++bobbinsUpUsedCount;
    if (boosterID == BoosterId::Shuffle) ++shuffleUsedCount;
}

void BoosterManager::ResetBoosterUsedCount() {
    scissorsUsedCount = bobbinsUpUsedCount = shuffleUsedCount = 0;
}

// The bar.

void BoosterManager::OpenCurrentBoosters() {
    for (const auto& booster : _currentBoosters) booster->Open();
    OpenOrCloseRainbowYarnMeter(true);
}

void BoosterManager::CloseCurrentBoosters() {
    OpenOrCloseDefaultBoosters(false);
    OpenOrCloseRainbowYarnMeter(false);
}

void BoosterManager::OnlyRainbowYarnBoosterOpen() {
    OpenOrCloseRainbowYarnMeter(true);
}

void BoosterManager::OpenOrCloseDefaultBoosters(bool isOpen) {
    for (const auto& booster : _currentBoosters) isOpen ? booster->Open() : booster->Close();
    // Comes after the loop because Close turns taps off but Open does not turn them on.
    SetBoostersBtnInteractable(isOpen);
}

void BoosterManager::SetBoostersBtnInteractable(bool isInteractable, int withoutBtnIndex) {
    for (const auto& booster : _currentBoosters) {
        // The exception is matched by booster id. With false and 1, button 1 stays on while 0 and
        // 2 go off; NoException is -1, which matches no id.
        booster->SetBtnInteractable(isInteractable || booster->GetBoosterID() == withoutBtnIndex);
    }
}

void BoosterManager::OpenBoosterInfoPanel(const std::string& infoTxt, float txtSize, const std::string& headerTxt,
                                          Sprite icon) {
    _infoPanelIsOpen = true;
    boosterInfoPanel->Open(infoTxt, txtSize, headerTxt, icon);
}

void BoosterManager::CloseBoosterInfoPanel() {
    _infoPanelIsOpen = false;
    boosterInfoPanel->Close();
}

void BoosterManager::OpenOrCloseBlackFade(bool isOpen) {
    isOpen ? FadeBlackIn(0.1f, Ease::InOutSine) : FadeBlackOut(0.02f, Ease::InOutSine);
}

void BoosterManager::FadeBlackIn(float seconds, Ease ease) {
    // A fade-out still running would switch the image off on completing, in the middle of this
    // fade-in.
    _blackFadeTween.Kill();
    blackFadeImage->node.SetActive(true);
    _blackFadeTween = tween::Fade(blackFadeImage, BlackFadeAlpha, seconds).Eased(ease);
}

void BoosterManager::FadeBlackOut(float seconds, Ease ease) {
    _blackFadeTween.Kill();
    _blackFadeTween = tween::Fade(blackFadeImage, 0, seconds).Eased(ease).OnComplete([this] {
        blackFadeImage->node.SetActive(false);
    });
}

void BoosterManager::OpenOrCloseArrowForLastSlotEffect(bool isOpen, bool withHapticEffect) {
    if (!RemoteManager::Instance()->boosterArrowTutorialEnabled) return;
    // A call that asks for the present state ends here, so the warning buzz comes once per opening
    // and not on each repeated call.
    if (std::exchange(_isOpenArrowForLastSlotEffect, isOpen) == isOpen) return;
    if (isOpen && withHapticEffect) HapticManager::Instance()->PlayWarning();
    for (const auto& booster : _currentBoosters) {
        isOpen ? booster->OpenArrowForLastSlot() : booster->StopArrowForLastSlot();
    }
}

}  // namespace vintral
