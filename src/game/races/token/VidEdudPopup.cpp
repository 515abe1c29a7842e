/*
 * Gives the shared weekly popup the token race's texts, layout and countdown. Opening starts a
 * routine that rewrites the time text, and closing stops it. Each pass takes both the text and the
 * length of the next wait from one reading of the weekly window.
 */
#include "game/races/token/VidEdudPopup.h"

#include "game/races/token/VidEdudLook.h"
#include "game/races/token/VidEdudMatchMakingView.h"
#include "game/races/weekly/WeeklyRacePopupImpl.h"

namespace vintral {

template class WeeklyRacePopup<VidEdudManager>;

namespace {

constexpr float WAIT_60 = 60;
constexpr float WAIT_30 = 30;
constexpr float WAIT_1 = 1;

}  // namespace

Ref<VidEdudPopup> VidEdudPopup::Build(Node& parent) {
    return Assemble<VidEdudPopup>(parent, "VidEdudPopup", [](VidEdudPopup& self, Node& root) {
        self.Take(LayWeeklyRacePopup(root, VidEdudLook(), true));
    });
}

std::string VidEdudPopup::StageInfoText(const VidEdudStageConfig& next) const {
    // Whole minutes are shown, at least 1: both 90 and 30 seconds read as 1.
    return fmt::format(
        "Compete with other players for <color=#F2C50D>{0} minutes</color>, win the race and collect great rewards!",
        std::max(1, next.stageDurationSeconds / 60));
}

std::string VidEdudPopup::TimeText(TimeSpan remaining) const {
    return remaining <= TimeSpan() ? std::string("Finished!") : TimeDisplayFormatter::FormatRemaining(remaining);
}

std::string VidEdudPopup::WindowGoneText() const {
    return "Finished!";
}

void VidEdudPopup::OpenMatchMaking() {
    if (vidEdudMatchMakingView) vidEdudMatchMakingView->Open();
}

void VidEdudPopup::StartTimerLoop() {
    // The earlier routine is stopped first, so that a second start does not leave two loops
    // writing the same text.
    StopTimerLoop();
    _timerRoutine = StartRoutine(TimerLoop());
}

void VidEdudPopup::StopTimerLoop() {
    _timerRoutine.Stop();
}

Routine VidEdudPopup::TimerLoop() {
    for (;;) {
        TimeSpan remaining;
        const bool known =
            _manager && _manager->CurrentState() == CycleState::Active && _manager->TryGetActiveRemaining(remaining);
        // The popup opens only in an open week: once that window cannot be found, the week is over, whether or not
        // the race has noticed yet.
        SetUpperTimeText(!_manager ? std::string() : known ? TimeText(remaining) : WindowGoneText());
        if (!known || remaining <= TimeSpan()) {
            co_await Seconds(WAIT_1);
        } else {
            // The wait shortens as the end nears: with 2 days left it is 60 seconds, with 3 hours
            // 30, and with 59 minutes 1.
            co_await Seconds(remaining >= TimeSpan::FromDays(1)       ? WAIT_60
                             : remaining >= TimeSpan::FromMinutes(60) ? WAIT_30
                                                                      : WAIT_1);
        }
    }
}

}  // namespace vintral
