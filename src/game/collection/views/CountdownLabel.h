#pragma once

#include "engine/core/DateTime.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

/// Counts down on the collection's clock while its node is active, waking no more often than its text can change.
class CountdownLabel final : public Component {
public:
    CountdownLabel(Ref<ui::Text> text, std::string finishedText)
        : timerText(text), _finishedText(std::move(finishedText)) {}

    /// With no whole second left it only shows the finished text, and does not call back.
    void StartTimerLoop(int remainingSeconds, Action onTimerEnd);
    void StopTimerLoop() { _timerRoutine.Stop(); }

private:
    Routine TimerLoop(DateTime endUtc, Action onTimerEnd);
    void SetTimerText(TimeSpan remaining);

    Ref<ui::Text> timerText;
    std::string _finishedText;
    RoutineHandle _timerRoutine;
};

}  // namespace vintral::CollectionSystem
