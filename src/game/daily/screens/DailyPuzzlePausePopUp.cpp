/*
 * Opens and closes the daily board's pause screen and leads from it, through a question, out of
 * the puzzle. Board touch goes off while the pause or the question is up and comes back when the
 * player returns to the board. Quitting reports the failed puzzle and then leaves for the return
 * scene, unless the picture was completed in the meantime.
 */
#include "game/daily/screens/DailyPuzzlePausePopUp.h"

#include "game/daily/board/DailyFeedback.h"
#include "game/daily/board/grid/DailyTouchManager.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "game/daily/screens/DailyFailureManager.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/foundation/startup/GameLoading.h"
#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/menus/widgets/SettingsIconBtn.h"
#include "game/popups/framework/PopUpManager.h"
#include "services/publisher/Olvend.h"

namespace vintral {

using DailyPuzzleSystem::DailyTouchManager;

namespace {

/// As the game's pause makes way for the question.
constexpr float QuestionDelay = 0.15f;

/// The last ropes may have finished the picture while the pause or its question faded: the completion screen leads on.
bool IsSolved() {
    const Ref<DailyPuzzleCompleted> completed = DailyPuzzleCompleted::Instance();
    return completed && completed->IsOpened();
}

}  // namespace

void DailyPuzzlePausePopUp::OnStart() {
    if (!gameLoading) gameLoading = Scenes::Find<GameLoading>(Inactive::Include);
    Control();
}

void DailyPuzzlePausePopUp::Control() {
    for (const Ref<SettingsIconBtn>& toggle : settingsIconBtns) {
        if (toggle) toggle->Control(false);
    }
}

Ref<DailyTouchManager> DailyPuzzlePausePopUp::TouchManagerRef() const {
    // A touch manager set on this object wins over the shared one.
    return dailyTouchManager ? dailyTouchManager : DailyTouchManager::Instance();
}

void DailyPuzzlePausePopUp::Open() {
    _isOpen = true;
    node.SetActive(true);
    DailyPuzzleSystem::PlayDailyHaptic(&HapticManager::PlaySoft);
    SetBoardTouch(false);
    motion.Open(this);
}

void DailyPuzzlePausePopUp::Close() {
    _isOpen = false;
    DailyPuzzleSystem::PlayDailyHaptic(&HapticManager::PlaySoft);
    SetBoardTouch(true);
    motion.Close(this);
}

void DailyPuzzlePausePopUp::PrivacyBtnPressed() {
    DailyPuzzleSystem::PlayDailyHaptic(&HapticManager::PlaySoft);
    OlvendSDK::Olvend::ShowSettingsView();
}

void DailyPuzzlePausePopUp::SupportBtnPressed() {
    OlvendSDK::Olvend::ShowFAQ();
}

void DailyPuzzlePausePopUp::SetBoardTouch(bool isEnabled) const {
    if (const Ref<DailyTouchManager> touch = TouchManagerRef()) touch->SetTouchEnabled(isEnabled);
}

void DailyPuzzlePausePopUp::AskBeforeQuitting() {
    Close();
    // Close has just given the board its touch back, so it is taken away again for the wait before
    // the question.
    SetBoardTouch(false);
    CallAfter(QuestionDelay, &DailyPuzzlePausePopUp::OpenAreYouSurePopUp);
}

void DailyPuzzlePausePopUp::OpenAreYouSurePopUp() {
    if (IsSolved()) return;
    const Ref<DailyPuzzlePausePopUp> self = this;
    // The answers are set before the question opens. The first looks for a solved picture once
    // more, as the ropes may have finished it while the question stood; the second gives the board
    // its touch back.
    PopUpManager::Instance()->areYouSurePopUp->SetOwnWayOut(
        [self] {
            if (self && !IsSolved()) self->Quit();
        },
        [self] {
            if (self) self->SetBoardTouch(true);
        });
    SetBoardTouch(false);
    PopUpManager::Instance()->OpenAreYouSurePopUp(false);
}

void DailyPuzzlePausePopUp::Quit() {
    // Reported before the scene is left, while the failure manager can still be reached.
    if (const auto failure = DailyPuzzleSystem::DailyFailureManager::Instance()) failure->FireDailyJamFailedEvent();
    ReloadScene();
}

void DailyPuzzlePausePopUp::ReloadScene() {
    if (returnSceneName.empty()) return;
    DailyPuzzleSystem::LeaveForScene(*this, gameLoading, returnSceneName);
}

void DailyPuzzlePausePopUp::LoadReturnScene() {
    Scenes::Load(returnSceneName);
}

}  // namespace vintral
