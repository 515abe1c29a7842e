/*
 * Shows the race's progress as lanes with a step count, together with the time left. The view is
 * visible only while the race is enabled, unlocked and Active. TimerLoop writes the time and, when
 * the window ends, asks the manager to work out its state again, which can hide the view and end
 * the loop.
 */
#include "game/races/rope/KnittingRaceSuccessView.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/foundation/helpers/DeviceInfoHelper.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/TimeDisplayFormatter.h"

namespace vintral {
namespace {

constexpr float PhoneParkY = -600;
constexpr float TabletParkY = -900;

}  // namespace

void KnittingRaceSuccessLaneView::Initialize(const KnittingRaceParticipantViewData& data,
                                             const WeeklyRaceViews::Face& face, const Look& look, bool isUserLane) {
    // The maximum is raised to at least 1 before it bounds the step, since std::clamp needs its
    // upper limit not to be below the lower. Step 7 of 5 becomes 5/5, and step 0 of 0 becomes 0/1.
    _maxStep = std::max(data.maxStep, 1);
    _currentStep = std::clamp(data.currentStep, 0, _maxStep);
    InitializeFace(data.participantId, data.displayName, face, look, isUserLane);
    UpdateStepLabel();
}

void KnittingRaceSuccessLaneView::SetStep(int step, int maxStep) {
    _maxStep = std::max(maxStep, 1);
    _currentStep = std::clamp(step, 0, _maxStep);
    UpdateStepLabel();
}

void KnittingRaceSuccessLaneView::UpdateStepLabel() {
    if (stepText) stepText->SetText(fmt::format("{0}/{1}", _currentStep, _maxStep));
}

bool KnittingRaceSuccessView::IsShowing(const KnittingRaceManager& manager) const {
    // With an unlock level of 10, a stored level of 9 is enough and 8 is not.
    return manager.IsEnabled() && PlayerData::Level.Get() + 1 >= manager.UnlockLevel();
}

bool KnittingRaceSuccessView::ShouldPrepare(KnittingRaceManager& manager) const {
    return IsShowing(manager) && manager.CurrentState() == CycleState::Active && manager.HasActiveRun();
}

float KnittingRaceSuccessView::ParkedY() const {
    return DeviceInfoHelper::IsTablet() ? TabletParkY : PhoneParkY;
}

// Shows the first count rectangles: 3 of 5 leaves two hidden, and 0 hides them all. A stage
// without a sprite keeps the current background.
void KnittingRaceSuccessView::DressForStage(int stageId, int count) {
    if (raceBackGround) {
        const Sprite& sprite =
            WeeklyRaceViews::ByStage(stageId, stage1RaceBackground, stage2RaceBackground, stage3RaceBackground);
        if (sprite) raceBackGround->sprite = sprite;
    }
    if (raceRectangles.empty()) return;
    if (count > static_cast<int>(raceRectangles.size())) {
        Log::Info("[KnittingRaceSuccessView] participantCount ({0}) > raceRectangles.Count ({1}). Clamping.", count,
                  raceRectangles.size());
    }
    for (size_t i = 0; i < raceRectangles.size(); ++i) {
        if (raceRectangles[i]) raceRectangles[i]->SetActive(count > 0 && static_cast<int>(i) < count);
    }
}

// Both the state passed in and the manager's present one must be Active, so an outdated notice
// cannot show the view again.
void KnittingRaceSuccessView::UpdateVisibilityByState(CycleState state) {
    const bool shows = _manager && IsShowing(*_manager) && state == CycleState::Active &&
                       _manager->CurrentState() == CycleState::Active;
    if (shows) {
        node.SetActive(true);
        return;
    }
    StopTimerLoop();
    SetTimerText({});
    node.SetActive(false);
}

Routine KnittingRaceSuccessView::TimerLoop() {
    while (true) {
        TimeSpan remaining;
        if (!_manager || _manager->CurrentState() != CycleState::Active) {
            SetTimerText({});
            co_await Seconds(1);
            continue;
        }
        const bool known = _manager->TryGetActiveRemaining(remaining);
        if (known) {
            // A known time lets the next missing one be settled again.
            _handledMissingRemaining = false;
            SetTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
        } else {
            SetTimerText({});
        }
        // A window that has ended, or whose end can no longer be had while it still reads Active, is settled once.
        if (known ? remaining <= TimeSpan() : !std::exchange(_handledMissingRemaining, true)) {
            // An ended window gets here on every pass, a missing end only on the first, because
            // std::exchange sets the flag as it reads it.
            _manager->RecalculateState();
            UpdateVisibilityByState(_manager->CurrentState());
            // The visibility update may have just hidden the view, and then there is nothing left
            // to count down.
            if (!node.ActiveSelf()) co_return;
            co_await Seconds(1);
            continue;
        }
        co_await Seconds(known ? WaitFor(remaining) : 1);
    }
}

}  // namespace vintral
