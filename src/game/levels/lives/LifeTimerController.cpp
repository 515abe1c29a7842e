/*
 * Changes the saved life count, raises the events that the displays hear, and starts or stops the
 * clock of returning lives as the count leaves or reaches the maximum. Gains and clamps pass
 * through SetCount, while SpendLife does its own steps because a loss may have to start the clock.
 * The steps of both timers are passed on as events. The reveal methods at the end hold back a gift
 * of unlimited time that the save already contains; they share the fields filled by
 * ScheduleUnlimitedReveal, which therefore has to come first.
 */
#include "game/levels/lives/LifeTimerController.h"

#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/lives/LifeTimer.h"
#include "game/levels/lives/LocalClock.h"
#include "game/levels/lives/UnlimitedLifeTimer.h"

namespace vintral {
namespace {

using PlayerData::CurrentLifeCount;

constexpr int OrdinaryLives = 5;
constexpr int PremiumLives = 8;

int WithinLimits(int count) {
    return std::clamp(count, 0, LifeTimerController::MaxLifeCount());
}

}  // namespace

int LifeTimerController::MaxLifeCount() {
    return PlayerData::IsBattlepassPremiumActive.Get() ? PremiumLives : OrdinaryLives;
}

// Compares with >= because AddLifeUnsafe, or the end of the premium pass, can leave more lives
// than the maximum.
bool LifeTimerController::IsFull() {
    return CurrentLifeCount.Get() >= MaxLifeCount();
}

void LifeTimerController::OnAwakeEvent() {
    if (UnlimitedLifeTimer::IsActive()) SubscribeUnlimitedTimerUpdated();
    LifeTimer::TimerUpdated.Subscribe(this, &LifeTimerController::ChangeTimer);
    LifeTimer::LifeAdded.Subscribe(this, [this](int) { AnnounceCount(); });
    PassNotices.Join("LifeTimerController", *this, [this](PassNotice notice) {
        switch (notice) {
            case PassNotice::PremiumPurchased: return OnPremiumPurchased();
            case PassNotice::PassEnded: return OnPassEnded();
            case PassNotice::PassExpiredRuntime: return OnPassExpiredRuntime();
            case PassNotice::ActivePassesInitialized: return;
        }
    });
}

void LifeTimerController::Initialize() {
    if (!IsFull()) LifeTimer::Start(true);
    // With no period active, this stops any countdown and clears the saved flag that says one is
    // running.
    if (!UnlimitedLifeTimer::IsActive()) UnlimitedLifeTimer::Cancel();
}

bool LifeTimerController::SpendLife() {
    if (IsLevelTestMode() || UnlimitedLifeTimer::IsActive() || LocalRemoteManager::Instance()->isSpecialEditorBuild) {
        return false;
    }
    CurrentLifeCount.Add(-1);
    if (CurrentLifeCount.Get() < 1) AnalyticsManager::Event("out_of_lives", PlayerData::LevelNumber());
    if (IsFull()) return true;
    // A clock that already runs is left alone, so losing a second life does not throw away the
    // time waited for the first.
    if (PlayerData::IsTimerActive.Get() == 0) LifeTimer::Start(false);
    AnnounceCount();
    return true;
}

// Clamps after adding: -1 becomes 0, and a count at the maximum stays there.
void LifeTimerController::AddLife() {
    SetCount(WithinLimits(CurrentLifeCount.Get() + 1));
}

void LifeTimerController::AddLifeUnsafe() {
    SetCount(CurrentLifeCount.Get() + 1);
}

void LifeTimerController::ClampLife() {
    SetCount(WithinLimits(CurrentLifeCount.Get()));
}

void LifeTimerController::SetRefill() {
    CurrentLifeCount.Set(MaxLifeCount());
    SetFull();
}

void LifeTimerController::SetFull() {
    AnnounceCount();
    LifeTimer::Cancel();
}

void LifeTimerController::SetCount(int count) {
    CurrentLifeCount.Set(count);
    AnnounceCount();
    if (IsFull()) LifeTimer::Cancel();
}

void LifeTimerController::AnnounceCount() const {
    OnLifeChanged.Raise(CurrentLifeCount.Get());
}

// MaxLifeCount follows the premium flag, so once that is cleared, 7 lives count as full against 5
// and are cut to 5, while 3 lives stay 3.
void LifeTimerController::OnPassEnded() {
    if (IsFull()) SetRefill();
}

void LifeTimerController::OnPassExpiredRuntime() {
    OnPassEnded();
    Initialize();
}

void LifeTimerController::SubscribeUnlimitedTimerUpdated() {
    // StartTimer asks for this at every start of the countdown; the flag keeps the text from being
    // raised twice per step.
    if (std::exchange(_isSubscribedToUnlimited, true)) return;
    UnlimitedLifeTimer::TimerUpdated.Subscribe(this, [this](const std::string& text) { OnUnlimited.Raise(text); });
}

void LifeTimerController::DisableUnlimitedTime() {
    // Cleared first, so that a reveal still in flight finds nothing pending and does not resume
    // the cancelled countdown.
    _hasScheduledUnlimitedReveal = false;
    UnlimitedLifeTimer::Cancel();
    OnDisableUnlimited.Raise();
}

void LifeTimerController::ScheduleUnlimitedReveal(int addedSeconds) {
    if (!UnlimitedLifeTimer::IsActive()) return;
    const int withGift = UnlimitedLifeTimer::GetDisplayRemainingSeconds();
    const int gift = std::max(addedSeconds, 0);
    if (!std::exchange(_hasScheduledUnlimitedReveal, true)) {
        _scheduledUnlimitedRevealStartTicks = LocalClock::NowTicks();
        _scheduledUnlimitedRevealRemaining = gift;
        _scheduledUnlimitedRevealDisplaySnapshot = withGift;
        // The gift is already in the saved length. With 600 seconds left and a gift of 1800,
        // withGift is 2400, a period was running before, and 600 is shown. With the gift alone,
        // 1800 is not above 1800, so the countdown is paused until the reveal ends.
        _hasUnlimitedActiveBeforeReveal = withGift > gift;
        if (!_hasUnlimitedActiveBeforeReveal) UnlimitedLifeTimer::PauseCountdown();
    }
    OnScheduledUnlimitedReveal.Raise(withGift - gift);
}

void LifeTimerController::RevealScheduledUnlimitedIncrement(int seconds) {
    if (!_hasScheduledUnlimitedReveal) return;
    _scheduledUnlimitedRevealRemaining = std::max(_scheduledUnlimitedRevealRemaining - std::max(seconds, 0), 0);
    if (_scheduledUnlimitedRevealRemaining < 1) return RevealScheduledUnlimited();
    // A paused period is measured from the snapshot, since its saved start still ages. Of a gift
    // of 1800, a first step of 600 leaves 1200 hidden and shows 600.
    const int withGift = _hasUnlimitedActiveBeforeReveal ? UnlimitedLifeTimer::GetDisplayRemainingSeconds()
                                                         : _scheduledUnlimitedRevealDisplaySnapshot;
    OnUnlimitedRevealed.Raise(std::max(withGift - _scheduledUnlimitedRevealRemaining, 0));
}

void LifeTimerController::RevealScheduledUnlimited() {
    if (!std::exchange(_hasScheduledUnlimitedReveal, false)) return;
    if (_hasUnlimitedActiveBeforeReveal) {
        return OnUnlimitedRevealed.Raise(UnlimitedLifeTimer::GetDisplayRemainingSeconds());
    }
    // Moves the start by the time the reveal took, so that the wait does not use up the gift. It
    // must precede the last event, whose seconds are computed from the start.
    UnlimitedLifeTimer::PostponeStart(LocalClock::Since(_scheduledUnlimitedRevealStartTicks).Ticks());
    UnlimitedLifeTimer::ResumeCountdown();
    OnUnlimitedRevealed.Raise(UnlimitedLifeTimer::GetRemainingSeconds());
}

}  // namespace vintral
