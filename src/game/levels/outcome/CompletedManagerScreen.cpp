/*
 * Runs the win screen from its timed entrance to the hand-over to the next level. ShowWin plays
 * the stages in order and enables the buttons in the last one. The player then continues, or
 * watches an advert that doubles the coins; both paths meet in ContinuePressed, which flies the
 * coins in here or leaves them to the main menu. These steps share earningValue, so the moments at
 * which it is read, doubled and saved matter.
 */
#include "engine/ui/Image.h"
#include "game/ads/AdsSystem.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/levels/outcome/PopUpCloseControl.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/widgets/CoinBar.h"
#include "game/menus/widgets/HQText.h"

namespace vintral {
namespace {

constexpr float DimAlpha = 0.99f;

template <class Target>
Tween FadeLinear(Ref<Target> target, float alpha, float seconds) {
    return tween::Fade(target, alpha, seconds).Eased(Ease::Linear);
}

}  // namespace

void CompletedManager::ApplyEventsDependentLayout() {
    ApplyEventsDependentLayout(WinScreenShowsQuest.RunUntilHandled(), WinScreenShowsRace.RunUntilHandled());
}

void CompletedManager::ApplyEventsDependentLayout(bool isQuestShown, bool isRaceShown) {
    // Two answers pick one of four layouts: no quest but a race, for example, gives
    // onlyKnittingRaceShown.
    if (isQuestShown) {
        ApplyEventsDependentLayout(isRaceShown ? buttonQuestAndKnittingRaceShown : onlyButtonQuestShown);
    } else {
        ApplyEventsDependentLayout(isRaceShown ? onlyKnittingRaceShown : buttonQuestAndKnittingRaceHidden);
    }
}

void CompletedManager::ApplyEventsDependentLayout(VerticalLayoutYPositionsAndProperties layout) {
    verticalLayoutGroupRectTransform->SetAnchoredY(layout.verticalLayoutYPosition);
    insideCanvasGroupRectTransform->SetHeight(layout.insideVerticalLayoutHeight);
    // Scales the prize to the new inner height: a layout height of 300 and a prize 600 high give
    // 0.5.
    prize->node.SetLocalScale(layout.insideVerticalLayoutHeight / prize->Height());
    ui::RebuildLayout(verticalLayoutGroupRectTransform->node);
}

// Counted from the end of `duration`, the backdrop comes at 0 s, confetti and trophy at 0.1 s, the
// text at 0.35 s and the buttons at 1.05 s. The tweens are not awaited, so the trophy's 0.6 s
// growth is still going when the text starts.
Routine CompletedManager::ShowWin(float duration) {
    co_await Seconds(duration);
    ShowBackdrop();
    co_await Seconds(0.1f);

    confetti->SetActive(true);
    HapticManager::Instance()->PlayFailure();
    AudioManager::Instance()->PlaySound(SoundName::WellDone);
    tween::Scale(trophy, 1, 0.6f).Eased(Ease::OutBack);
    co_await Seconds(0.25f);

    wellDoneText->AnimateText();
    AudioManager::Instance()->PlayMusic(MusicName::ShinyCoin, true);
    co_await Seconds(0.7f);
    ShowPrizeAndButtons();
}

void CompletedManager::ShowBackdrop() {
    PopUpCloseControl();
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(DimAlpha);
    blackScreen->node.SetActive(true);
    FadeLinear(blackScreen, DimAlpha, 0.25f);
    panelCanvasGroup->node.SetActive(true);
    // The slots add to this copy by reference, so earningValue keeps its value. Earning 20 while a
    // feature holds back 30 lowers the shown count by 50; a total of 0 leaves the bar alone.
    int heldBack = earningValue;
    WinScreenCoinsHeldBack.Run(heldBack);
    if (heldBack >= 1) coinBar->DecreaseCoinsTextForCoinAnimate(heldBack);
    FadeLinear(panelCanvasGroup, 1, 0.1f);
    tween::Fade(wellDoneCanvasGroup, 1, 0.5f).Eased(Ease::InOutSine);
}

void CompletedManager::ShowPrizeAndButtons() {
    HapticManager::Instance()->PlaySoft();
    if (_rwIsActive) StartRwBtnShake();
    for (const auto& group : {insideCanvasGroup, buttonQuestsCanvasGroup, buttonsCanvasGroup}) {
        FadeLinear(group, 1, 0.3f);
    }
    LevelManager::Instance()->SendCompletedEvent();
    SetButtonsInteractable(true);
    ForEachView(FeatureViews(), &OutcomeView::Open);
}

const std::vector<Ref<OutcomeView>>& CompletedManager::FeatureViews() {
    // The flag, not an empty list, records that the views were collected, so a screen without
    // features does not collect again.
    if (!std::exchange(_featureViewsMade, true)) _featureViews = WinScreenViews.Collect(buttonQuestsCanvasGroup->node);
    return _featureViews;
}

void CompletedManager::SetButtonsInteractable(bool interactable) {
    continueButton->interactable = interactable;
    rwBtn->interactable = interactable;
}

// Doubling the coins for an advert.

void CompletedManager::StartRwBtnShake() {
    _isRwBtnShakeAnimate = true;
    StartRoutine(RwBtnShakeAnimate());
}

Routine CompletedManager::RwBtnShakeAnimate() {
    // The times keep an even pace: 1 out in 0.25 s, 2 across in 0.5 s, 1 back in 0.25 s.
    static constexpr std::pair<float, float> AnglesAndSeconds[] = {{-1, 0.25f}, {1, 0.5f}, {0, 0.25f}};
    while (_isRwBtnShakeAnimate) {
        _rwBtnShakeTween = tween::Scale(rwBtn, 1.05f, 0.5f).Eased(Ease::InOutSine).Loops(2, Loop::Yoyo);
        co_await _rwBtnShakeTween;
        co_await Seconds(1);
        for (const auto& [angle, seconds] : AnglesAndSeconds) {
            _rwBtnRotateTween = tween::LocalRotate(rwBtn, {0, 0, angle}, seconds).Eased(Ease::InOutSine);
            co_await _rwBtnRotateTween;
        }
        co_await Seconds(1);
    }
}

void CompletedManager::StopRwBtnShake() {
    // Clearing the flag alone would let the loop run on to its next check, so the routine and both
    // tweens are stopped too. That can leave the button part-way, hence the two short tweens back
    // to rest.
    _isRwBtnShakeAnimate = false;
    StopAllRoutines();
    _rwBtnShakeTween.Kill();
    _rwBtnRotateTween.Kill();
    tween::Scale(rwBtn, 1, 0.1f).Eased(Ease::InOutSine);
    tween::LocalRotate(rwBtn, Vec3(0), 0.1f).Eased(Ease::InOutSine);
}

void CompletedManager::RwPressed() {
    StopRwBtnShake();
    HapticManager::Instance()->PlaySoft();
    SetButtonsInteractable(false);
    AdsSystem::Instance()->adsManager->ShowRewardedAd(RewardedAdCategory::Level, RewardedAdSource::NormalLevel,
                                                      "x2_claim", this,
                                                      [this](bool isRewarded) { OnRwAnswered(isRewarded); });
}

void CompletedManager::OnRwAnswered(bool isRewarded) {
    if (!isRewarded) {
        SetButtonsInteractable(true);
        // RwPressed has ended the earlier loop, so this does not start a second one beside it.
        StartRwBtnShake();
        return;
    }
    // With 20 earned, 20 more are added here, and only then does earningValue become 40 for the
    // coin animation and the save. Doubling first would add 40.
    AddCoin(earningValue);
    coinSpawnerRectTransform->node.SetParent(rwBtn->node, false);
    coinSpawnerRectTransform->SetAnchored({185, 84});
    AnalyticsManager::Event("x2_claim", currentLevelNumber);
    earningValue *= 2;
    PlayerData::EarningCoinValue.Set(earningValue);
    ContinuePressed();
}

// Leaving.

void CompletedManager::ContinuePressed() {
    SetButtonsInteractable(false);
    // With a homeScreenLandValue of 10, level 9 with a life left goes straight on; level 10, or no
    // lives, goes by the menu.
    const bool isMenuSkipped = PlayerData::LevelNumber() < RemoteManager::Instance()->homeScreenLandValue &&
                               PlayerData::CurrentLifeCount.Get() > 0;
    HapticManager::Instance()->PlaySuccess();
    // The main menu flies the coins in itself.
    if (!isMenuSkipped) return NextLevel();
    CoinAnimate();
    PlayerData::EarningCoinValue.Set(0);
}

void CompletedManager::CoinAnimate() {
    coinSpawner->node.SetActive(true);
    coinSpawner->StartSpawning(0);
    // Reads the member earningValue 0.9 s from now, so clearing the saved EarningCoinValue in the
    // meantime does not affect it.
    CallAfter(0.9f, &CompletedManager::CoinIncreaseWithTweenInvoke);
    CallAfter(2, &CompletedManager::NextLevel);
}

void CompletedManager::CoinIncreaseWithTweenInvoke() {
    Inventory::Coin.Tween(earningValue, 1, true);
}

void CompletedManager::NextLevel() {
    HapticManager::Instance()->PlayRigid();
    UserInterface::Instance()->NextLevel();
    coinBar->Close();
    Close();
}

void CompletedManager::Close() {
    constexpr float FadeSeconds = 0.15f;
    PopUpManager::Instance()->DecreaseActiveOpenPopUpCount();
    PopUpManager::Instance()->CloseBlackScreen();
    FadeLinear(blackScreen, 0, FadeSeconds);
    FadeLinear(wellDoneCanvasGroup, 0, 0.03f);
    for (const auto& group : {panelCanvasGroup, buttonQuestsCanvasGroup, buttonsCanvasGroup}) {
        FadeLinear(group, 0, FadeSeconds);
    }
    // The music, the interstitial and the loading cover wait for this fade, so they start once the
    // panel has gone.
    FadeLinear(insideCanvasGroup, 0, FadeSeconds).OnComplete([] {
        AudioManager::Instance()->StopMusic(MusicName::ShinyCoin, true);
        LevelManager::Instance()->InterstitialShow();
        UserInterface::Instance()->GetMainMenu()->InGameLoadingFakeOpen();
    });
    ForEachView(FeatureViews(), &OutcomeView::Close);
}

}  // namespace vintral
