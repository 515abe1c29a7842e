#pragma once

#include "engine/core/DateTime.h"
#include "game/Game.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

enum class DayCellState { Locked = 0, Today = 1, Solved = 2, Unsolved = 3 };

/// One day of the calendar: its number, and a mark for solved, today or locked. Only today and the unsolved days before
/// it can be pressed.
class CalendarDayCell final : public Component {
public:
    static Ref<CalendarDayCell> Build(Node& parent);

    void Setup(DateTime date, DayCellState state, std::function<void(DateTime)> onClicked);
    void SetSelected(bool selected);
    DateTime Date() const { return _date; }
    DayCellState State() const { return _state; }

    Ref<ui::Button> button;
    Ref<ui::Text> dayText;
    Ref<Node> solvedMark;
    Ref<Node> todayHighlight;
    Ref<Node> lockMark;
    Ref<Node> selectionFrame;
    Ref<Node> exclamationImage;

private:
    void OnDisable() override { StopExclamation(); }
    void OnDestroy() override { StopExclamation(); }
    void OnClicked();
    void StartExclamation();
    void StopExclamation();
    Routine AnimateExclamation();

    DateTime _date;
    DayCellState _state = DayCellState::Locked;
    std::function<void(DateTime)> _onClicked;
    RoutineHandle _animation;
};

}  // namespace vintral
