/*
 * Asks before a level or a scene is left, and then leaves it. SetOwnWayOut has to come before
 * Open, which picks the panel by it. A confirmed level passes through the live event's warning to
 * GoHomeOrRetry, which spends a life, has the request flags set in GameManager and ends in
 * LeaveLevel. UnlimitedTimePressed joins at that same end without the life.
 */
#include "game/menus/fail/AreYouSurePopUp.h"

#include "game/ads/FailInterstitialController.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/startup/GameManager.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/menus/fail/StakesView.h"
#include "game/menus/hud/InGameLoading.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr std::string_view LevelRefresh = "level_refresh";

void ReportRefresh() {
    AnalyticsManager::Event(LevelRefresh, PlayerData::LevelNumber());
}

}  // namespace

void AreYouSurePopUp::Open() {
    PopUpBase::Open();
    boardPanel->SetActive(HasOwnWayOut());
    // A scene with its own way out risks nothing of a level, so it gets a default Stakes and the
    // board's panel; otherwise Any() decides between the other two.
    const Stakes stakes = HasOwnWayOut() ? Stakes() : Stakes::Current();
    stakesView->Show(stakes);
    areYouSurePanel->SetActive(!HasOwnWayOut() && !stakes.Any());
    lifeAndCWPanel->SetActive(stakes.Any());
}

void AreYouSurePopUp::Close() {
    PopUpBase::Close();
    _ownWayOut = {};
    _ownStay = {};
}

void AreYouSurePopUp::CloseWithoutSetTouchHandler() {
    PopUpBase::CloseWithoutSetTouchHandler();
    _ownWayOut = {};
    _ownStay = {};
}

void AreYouSurePopUp::SetRetryTxt(bool isRetry) {
    _isRetryState = isRetry;
    // All three buttons get the caption, since the panel that will show is settled only in Open.
    txt->SetText(LeaveCaption(isRetry));
    lifeAndCWContinueBtnText->SetText(LeaveCaption(isRetry));
    boardContinueBtnText->SetText(LeaveCaption(isRetry));
}

void AreYouSurePopUp::ContinueBtnPressed() {
    if (HasOwnWayOut()) {
        // The action is taken out first because Close clears it; the delayed call then holds its
        // own copy.
        const Action leave = std::exchange(_ownWayOut, {});
        Close();
        CallAfter(0.15f, [leave] { leave(); });
        return;
    }
    const Ref<AreYouSurePopUp> self = this;
    const auto leave = [self] {
        if (!self) return;
        self->Close();
        self->CallAfter(0.15f, &AreYouSurePopUp::GoHomeOrRetry);
    };
    // An event that shows its warning answers true and runs `leave` later, perhaps once this popup
    // is gone, hence the check inside it. With no such event, `leave` runs at once.
    if (!FailEventPanel.RunOneUntilHandled(Stakes::Current().liveEvent, node, leave)) leave();
}

void AreYouSurePopUp::ExtBtnPressed() {
    const Action stay = std::exchange(_ownStay, {});
    Close();
    if (stay) stay();
}

void AreYouSurePopUp::GoHomeOrRetry() {
    // The last rope may have finished while the popup faded.
    if (CompletedManager::Instance()->GetIsCompleted()) return;
    // Spent before RequestRetry counts the lives, so the count is what remains after this loss:
    // with 1 left and nothing unlimited, it finds 0 and cannot retry.
    LifeTimerController::Instance()->SpendLife();
    if (!_isRetryState) {
        RequestHome();
    } else if (!RequestRetry()) {
        // The refill popup is up now, so the level is not left yet.
        return;
    }
    LeaveLevel();
}

bool AreYouSurePopUp::RequestRetry() {
    ReportRefresh();
    LevelManager::Instance()->SendLevelFailedEvent(LevelRefresh);
    const bool canPlay = PlayerData::CurrentLifeCount.Get() >= 1 || PlayerData::ActiveUnlimited.Get() != 0;
    if (!canPlay && PopUpManager::ShowRefillOnRetryAndFail()) {
        PopUpManager::Instance()->OpenOutOfLivesPopUp("Refill To Retry", true, false);
        return false;
    }
    // This can store false: with no lives and no refill offer to show, the level is left all the
    // same, without a retry.
    GameManager::RetryRequested = canPlay;
    return true;
}

void AreYouSurePopUp::RequestHome() {
    GiveUpOrFailedEventControl();
    GameManager::GoHomeRequested = true;
    GameManager::SessionStarted = false;
}

void AreYouSurePopUp::GiveUpOrFailedEventControl() {
    LevelManager& level = *LevelManager::Instance();
    // The flag decides which report is sent, so this has to run before LeaveLevel clears it.
    level.isInGameFirstTapState ? level.SendLevelFailedEvent("back_to_home") : ReportGiveUp();
}

void AreYouSurePopUp::UnlimitedTimePressed() {
    if (_isRetryState) {
        GameManager::RetryRequested = true;
        LevelManager::Instance()->SendLevelFailedEvent(LevelRefresh);
        ReportRefresh();
    } else {
        RequestHome();
    }
    LeaveLevel();
}

void AreYouSurePopUp::LeaveLevel() {
    FailInterstitialController::RegisterFail();
    FailInterstitialController::TryShowOnFailScreenClosed();
    CallLevelFailed();
    LevelManager& level = *LevelManager::Instance();
    // Clearing the flag keeps a lost focus, before the scene reloads, from costing a second life.
    if (std::exchange(level.isInGameFirstTapState, false)) level.SetZeroConsecutiveWinCount();
    const Ref<AreYouSurePopUp> self = this;
    const auto proceed = [self] {
        if (self) self->ProceedToNextLevelAndLoading();
    };
    if (!GiveUpRunView.RunUntilHandled(proceed)) proceed();
}

void AreYouSurePopUp::ProceedToNextLevelAndLoading() {
    // Nothing more can be tapped in a level that has been left.
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(0.99f);
    UserInterface::Instance()->NextLevel();
    CallAfter(0.2f, [] { UserInterface::Instance()->GetMainMenu()->GetInGameLoading()->OnlyOpen(); });
}

}  // namespace vintral
