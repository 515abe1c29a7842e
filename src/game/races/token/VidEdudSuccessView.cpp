/*
 * Keeps the token race's win-screen panel in step with its manager: the number on each lane,
 * whether the panel may show, and the countdown. Visibility follows the cycle state handed in,
 * while the timer loop asks the manager afresh on every pass, because the state can change during
 * its waits.
 */
#include "game/races/token/VidEdudSuccessView.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/races/rope/KnittingRaceManager.h"

namespace vintral {
namespace {

constexpr float ParkY = -900;

}  // namespace

void VidEdudSuccessLaneView::Initialize(const VidEdudParticipantViewData& data, const WeeklyRaceViews::Face& face,
                                        const Look& look, bool isUserLane) {
    _currentToken = data.currentTokens;
    InitializeFace(data.participantId, data.displayName, face, look, isUserLane);
    UpdateTokenText();
}

// The stored count and the text change together; a lane without a text still keeps its count.
void VidEdudSuccessLaneView::SetTokenCount(int tokenCount) {
    _currentToken = tokenCount;
    UpdateTokenText();
}

void VidEdudSuccessLaneView::UpdateTokenText() {
    if (tokenText) tokenText->SetNumber(_currentToken);
}

// The level test lets the panel in one level early: with an unlock level of 10, a saved level of 9
// passes, since 9 + 1 >= 10.
bool VidEdudSuccessView::IsShowing(const VidEdudManager& manager) const {
    return manager.IsEnabled() && PlayerData::Level.Get() + 1 >= manager.UnlockLevel() &&
           manager.CurrentState() == CycleState::Active;
}

bool VidEdudSuccessView::ShouldPrepare(VidEdudManager& manager) const {
    // The rope race's panel takes the place when it shows a running stage.
    const Ref<KnittingRaceManager> rope = KnittingRaceManager::Instance();
    const bool ropeShows = rope && rope->ShouldShowSystem() && rope->HasActiveRun();
    return manager.ShouldShowSystem() && manager.HasActiveRun() && !ropeShows;
}

float VidEdudSuccessView::ParkedY() const {
    return ParkY;
}

void VidEdudSuccessView::UpdateVisibilityByState(CycleState state) {
    if (_manager && state == CycleState::Active && _manager->ShouldShowSystem()) {
        node.SetActive(true);
        _isUIActive = true;
        return;
    }
    // The loop stops before the text is cleared, so that it cannot write a time again on a panel
    // being hidden.
    StopTimerLoop();
    SetTimerText({});
    node.SetActive(false);
    _isUIActive = false;
}

// Has no end of its own and runs until it is stopped. Every branch must wait before it continues,
// or the loop would spin without giving back control.
Routine VidEdudSuccessView::TimerLoop() {
    while (true) {
        if (!_manager || !IsShowing(*_manager)) {
            SetTimerText({});
            co_await Seconds(1);
            continue;
        }
        TimeSpan remaining;
        if (!_manager->TryGetStageRemaining(remaining)) {
            SetTimerText("Finished!");
            co_await Seconds(1);
            continue;
        }
        // The time is up but the manager still counts a stage, so it is asked to check for
        // completion now, and again each second while this holds.
        if (remaining <= TimeSpan()) {
            SetTimerText("Finished!");
            _manager->ForceCheckStageCompletionNow();
            co_await Seconds(1);
            continue;
        }
        SetTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
        co_await Seconds(WaitFor(remaining));
    }
}

}  // namespace vintral
