/*
 * Takes a lost level from the dead end on the board to the retry or the way home. FailureEffect
 * handles the dead end once and passes it to the slot row; Open later builds up the fail screen.
 * Both buttons set their requests in GameManager, then call Close for the fade-out and Leave for
 * the scheduled move on. The canvas group's interactable flag marks whether the screen still takes
 * input, and _panelY carries the panel's height from PlacePanel to each bounce.
 */
#include "game/levels/outcome/FailureManager.h"

#include "engine/ui/Image.h"
#include "game/ads/FailInterstitialController.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/startup/GameManager.h"
#include "game/kit/Ui.h"
#include "game/levels/lives/UnlimitedLifeTimer.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/levels/outcome/PopUpCloseControl.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"

namespace vintral {
namespace {

constexpr float DimAlpha = 0.99f;
constexpr float FadeSeconds = 0.15f;
constexpr float SeeTheBoardSeconds = 0.25f;
/// Trying again is the only choice for this long.
constexpr float ExitDelay = 2;

}  // namespace

void FailureManager::FailureEffect() {
    // A level already won cannot fail, and a dead end reported twice counts once until
    // SetIsFailureEffectStarted(false). Instant mode leaves before the flag is set and the event
    // sent.
    if (CompletedManager::Instance()->GetIsCompleted() || _isFailureEffectStarted) return;
    if (RemoteManager::Instance()->instantModeEnabled) return InstantMode();
    _isFailureEffectStarted = true;
    LevelManager::Instance()->SendLevelFailedEvent("out_of_slots");
    PopUpCloseControl();
    SlotManager::Instance()->FailureEffect(false);
    BoosterManager::Instance()->SetBoostersBtnInteractable(false);
    BoosterManager::Instance()->DeactivateBooster(false);
}

void FailureManager::InstantMode() {
    Scenes::Load(GameManager::HomeSceneBuildIndex);
}

void FailureManager::Open() {
    FailInterstitialController::RegisterFail();
    tryAgainButton->interactable = true;
    // Read before the panel is placed, since PlacePanel and ShowHoldToSee both choose their
    // heights by it.
    _isCWActive = FailScreenShowsStreak.RunUntilHandled();
    if (!std::exchange(_featureViewsMade, true)) _featureViews = FailScreenViews.Collect(canvasGroup->node);
    ForEachView(_featureViews, &OutcomeView::InitUI);
    _isFailedLevel = true;
    headerTxt->SetText(fmt::format("Level {}", PlayerData::LevelNumber()));
    DifficultyControl();
    PopUpCloseControl();
    LevelManager::Instance()->SetZeroConsecutiveWinCount();

    // A fade-out still running from Close would, on completing, deactivate the node that is about
    // to be shown.
    tween::Kill(canvasGroup);
    canvasGroup->interactable = true;
    canvasGroup->node.SetActive(true);
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(DimAlpha);
    blackScreen->node.SetActive(true);
    tween::Fade(blackScreen, DimAlpha, 0.25f).Eased(Ease::Linear);
    HapticManager::Instance()->PlaySoft();
    tween::Fade(canvasGroup, 1, FadeSeconds).Eased(Ease::Linear);
    tween::Scale(heartIcon, 1, 1).Eased(Ease::InOutBack);
    PlacePanel();
    BouncePanel().OnComplete([this] { ShowHoldToSee(); });
    ForEachView(_featureViews, &OutcomeView::Open);
}

void FailureManager::PlacePanel() {
    const bool isQuestShown = FailScreenShowsQuest.RunUntilHandled();
    const float questLift = _isCWActive ? QuestOverStreakLift : QuestPanelLift;
    // The streak alone gives 340, the quest alone 100 + 300 = 400, and both 340 + 160 = 500. With
    // neither it is 100, the height Build gave the panel, so nothing is moved.
    _panelY = (_isCWActive ? ActiveCWPanelY : PassiveCWPanelY) + (isQuestShown ? questLift : 0);
    if (_isCWActive || isQuestShown) panelImage->SetAnchored({0, _panelY});
}

// From 100 the panel rises to 125, then drops to 75, in 0.2 s. Open and Close both use it, so
// PlacePanel must have set _panelY first.
Tween FailureManager::BouncePanel() {
    constexpr float Reach = 25;
    return tween::Sequence(panelImage)
        .Append(tween::AnchoredY(panelImage, _panelY + Reach, 0.1f).Eased(Ease::Linear))
        .Append(tween::AnchoredY(panelImage, _panelY - Reach, 0.1f).Eased(Ease::Linear));
}

void FailureManager::ShowHoldToSee() {
    const float y = _isCWActive ? ActiveCWHoldToSeeTxtY : PassiveCWHoldToSeeTxtY;
    holdToSeeTxt->node.Get<ui::RectTransform>()->SetAnchored({0, y});
    tween::Fade(holdToSeeTxt, 1, 0.25f).Eased(Ease::InOutSine);
    // Counted from the end of the bounce, so the exit starts to grow about 2.2 s after Open.
    CallAfter(ExitDelay, &FailureManager::OpenExtBtn);
}

void FailureManager::OpenExtBtn() {
    tween::Scale(extBtn, 1, 0.25f).Eased(Ease::InOutSine);
}

void FailureManager::OnDown() {
    if (!canvasGroup->interactable) return;
    FadeScreen(false);
    PopUpManager::Instance()->CloseBlackScreenWithDuration(SeeTheBoardSeconds);
}

void FailureManager::OnUp() {
    // A press may begin before Close and end after it; without this check the release would bring
    // the closing screen back.
    if (!canvasGroup->interactable) return;
    FadeScreen(true);
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(DimAlpha);
}

void FailureManager::FadeScreen(bool isShown) {
    // A quick release can come while the fade-out still runs, and two tweens would then pull the
    // same alpha in opposite directions.
    _seeTheBoardTween.Kill();
    _seeTheBoardTween2.Kill();
    _seeTheBoardTween = tween::Fade(canvasGroup, isShown ? 1 : 0, SeeTheBoardSeconds).Eased(Ease::InOutSine);
    _seeTheBoardTween2 = tween::Fade(blackScreen, isShown ? DimAlpha : 0, SeeTheBoardSeconds).Eased(Ease::InOutSine);
    for (const auto& view : _featureViews) {
        if (view) view->FadeWithScreen(isShown ? 1 : 0, SeeTheBoardSeconds);
    }
}

void FailureManager::TryAgain() {
    const bool mayRetry = PlayerData::CurrentLifeCount.Get() >= 1 || UnlimitedLifeTimer::IsActive();
    // One life or an active unlimited timer is enough. With neither, the request is false, and the
    // refill popup, if it is to be shown, takes over: Leave is then not called from here.
    GameManager::RetryRequested = mayRetry;
    tryAgainButton->interactable = false;
    Close();
    if (!mayRetry && PopUpManager::ShowRefillOnRetryAndFail()) {
        return PopUpManager::Instance()->OpenOutOfLivesPopUp("Out Of Lives", true, true);
    }
    Leave();
}

void FailureManager::ExtPressed() {
    GameManager::GoHomeRequested = true;
    GameManager::SessionStarted = false;
    Close();
    Leave();
}

void FailureManager::Close() {
    canvasGroup->interactable = false;
    AudioManager::Instance()->ResumeBgMusicAfterRevive();
    PopUpManager::Instance()->CloseBlackScreen();
    HapticManager::Instance()->PlaySoft();
    tween::Fade(blackScreen, 0, FadeSeconds).Eased(Ease::InOutSine);
    tween::Fade(canvasGroup, 0, FadeSeconds).Eased(Ease::Linear).OnComplete([this] {
        canvasGroup->node.SetActive(false);
        blackScreen->node.SetActive(false);
    });
    BouncePanel();
    ForEachView(_featureViews, &OutcomeView::Close);
}

void FailureManager::Leave() {
    FailInterstitialController::TryShowOnFailScreenClosed();
    // Waits out the 0.15 s fade begun in Close. The loading cover follows 0.18 s later, 0.33 s
    // after Leave.
    CallAfter(FadeSeconds, &FailureManager::GoHomeOrTryAgain);
}

void FailureManager::GoHomeOrTryAgain() {
    UserInterface::Instance()->NextLevel();
    CallAfter(0.18f, [] { UserInterface::Instance()->GetMainMenu()->InGameLoadingFakeOpen(); });
}

}  // namespace vintral
