/*
 * Shows one calendar day from its date and state, and bounces an exclamation mark on today's cell.
 * Setup stores the date, the state and the callback and switches the marks to match; a press then
 * plays a soft haptic and hands the stored date to the callback. A cell can be set up again for
 * another day, so Setup turns each mark on or off explicitly. The bounce is a routine that keeps
 * starting tweens on the mark, and StopExclamation ends both.
 */
#include "game/daily/calendar/CalendarDayCell.h"

#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

constexpr float ExclamationGrowScale = 1.25f;
constexpr float ExclamationAngle = -10;
constexpr float ExclamationOutSeconds = 1;
constexpr float ExclamationBackSeconds = 0.5f;
// One swing out and back, 1 + 0.5 seconds. It has to change with the two times above, or the next
// round starts too early or late.
constexpr float ExclamationCycleSeconds = 1.5f;

}  // namespace

void CalendarDayCell::Setup(DateTime date, DayCellState state, std::function<void(DateTime)> onClicked) {
    _date = date;
    _state = state;
    _onClicked = std::move(onClicked);
    // Scripts and the log tell the days apart by their node's name.
    node.name = fmt::format("day{}", date.Day());
    dayText->SetText(std::to_string(date.Day()));
    solvedMark->SetActive(state == DayCellState::Solved);
    todayHighlight->SetActive(state == DayCellState::Today);
    lockMark->SetActive(state == DayCellState::Locked);
    // Setup drops the selection, so SetSelected has to come after it.
    selectionFrame->SetActive(false);
    button->interactable = state == DayCellState::Today || state == DayCellState::Unsolved;
    // Without this, a cell set up twice would report each press twice.
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, &CalendarDayCell::OnClicked);
    if (state == DayCellState::Today) {
        StartExclamation();
    } else {
        StopExclamation();
    }
}

void CalendarDayCell::SetSelected(bool selected) {
    selectionFrame->SetActive(selected);
}

void CalendarDayCell::OnClicked() {
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySoft();
    if (_onClicked) _onClicked(_date);
}

void CalendarDayCell::StartExclamation() {
    StopExclamation();
    exclamationImage->SetActive(true);
    // On an inactive node the mark is switched on but does not move. OnDisable stops the bounce
    // and hides the mark, and only another Setup brings it back.
    if (node.IsActive()) _animation = StartRoutine(AnimateExclamation());
}

void CalendarDayCell::StopExclamation() {
    // The routine stops before its tweens are killed, so it cannot start new ones. Scale and angle
    // are then reset, since a tween may have been cut off halfway.
    _animation.Stop();
    if (!exclamationImage) return;
    tween::Kill(*exclamationImage);
    exclamationImage->SetLocalScale(Vec3(1));
    exclamationImage->SetLocalEuler({});
    exclamationImage->SetActive(false);
}

Routine CalendarDayCell::AnimateExclamation() {
    for (;;) {
        Node& mark = *exclamationImage;
        // The two sequences run side by side, one for the scale and one for the tilt.
        tween::Sequence(mark)
            .Append(tween::Scale(mark, ExclamationGrowScale, ExclamationOutSeconds).Eased(Ease::InOutSine))
            .Append(tween::Scale(mark, 1.0f, ExclamationBackSeconds).Eased(Ease::InOutBack));
        tween::Sequence(mark)
            .Append(tween::LocalRotate(mark, {0, 0, ExclamationAngle}, ExclamationOutSeconds).Eased(Ease::InOutBack))
            .Append(tween::LocalRotate(mark, {0, 0, 0}, ExclamationBackSeconds).Eased(Ease::InOutBack));
        co_await Seconds(ExclamationCycleSeconds);
    }
}

}  // namespace vintral
