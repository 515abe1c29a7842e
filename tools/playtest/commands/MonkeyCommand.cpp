// Random play, for finding faults and screens that lock up.

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"
#include "playtest/board/BoardView.h"

using namespace engine;

namespace playtest {
namespace {

constexpr double LockedAfterSeconds = 30;

class Monkey {
public:
    Monkey(Playtest& play, int seed) : _play(play), _random(seed) {}

    void Run(double seconds) {
        for (double lockedFor = 0; _played < seconds;) {
            const double before = _played;
            const std::vector<Pressable> buttons = PressableButtons();
            const bool takesInput = BoardTakesTaps() || !buttons.empty();
            // Left alone, since a restart would hide a screen that has locked up.
            takesInput ? Act(buttons) : TapAnywhere();
            Wait(OneIn(4) ? _random.Range(0.5f, 2.0f) : _random.Range(0.02f, 0.4f));
            lockedFor = takesInput ? 0 : lockedFor + _played - before;
            if (lockedFor > LockedAfterSeconds) Fail("nothing has taken input for {} s", LockedAfterSeconds);
        }
    }

    /// The latest deeds, for the report of a failure.
    std::string Trail() const {
        constexpr int Shown = 12;
        const auto first = _deeds.end() - std::min<std::ptrdiff_t>(Shown, std::ssize(_deeds));
        return fmt::format("after {:.0f} s and: {}", _played, fmt::join(first, _deeds.end(), "; "));
    }

private:
    bool OneIn(int chances) { return _random.Range(0, chances) == 0; }
    Vec2 Anywhere() { return Vec2{_random.Value(), _random.Value()} * Vec2(Screen::Size()); }

    void Wait(double seconds) {
        _play.Wait(seconds);
        _played += seconds;
    }

    void Act(const std::vector<Pressable>& buttons) {
        if (OneIn(500)) return Restart();
        if (OneIn(200)) return Pause();
        if (OneIn(25)) return Drag();
        if (OneIn(10)) return TapAnywhere();
        // Mostly the board while there is one, or no level would ever be finished.
        if (BoardTakesTaps() && (buttons.empty() || !OneIn(14))) return TapBoard();
        const Pressable button = _random.Pick(buttons);
        _deeds.push_back(button.control->node.Path());
        _play.Tap(button.pixel);
    }

    void TapBoard() {
        const BoardView board = BoardView::Read();
        std::vector<int> all, open, wanted;
        for (const BoardView::Cell& cell : board.cells) {
            const auto atFront = [&](const auto& runs) { return !runs.empty() && runs.front().color == cell.color; };
            all.push_back(cell.index);
            if (cell.tappable) open.push_back(cell.index);
            if (cell.tappable && std::ranges::any_of(board.fabrics, atFront)) wanted.push_back(cell.index);
        }
        if (all.empty()) return TapAnywhere();
        if (OneIn(12)) {
            const int slot = _random.Range(0, static_cast<int>(board.slots.size()));
            _deeds.push_back(fmt::format("slot {}", slot));
            return _play.Tap(SlotPixel(slot));
        }
        const int cell = _random.Pick(!wanted.empty() && !OneIn(8) ? wanted : !open.empty() && OneIn(2) ? open : all);
        _deeds.push_back(fmt::format("cell {}", cell));
        _play.Tap(CellPixel(cell));
    }

    void TapAnywhere() {
        const Vec2 pixel = Anywhere();
        _deeds.push_back(fmt::format("pixel {:.0f},{:.0f}", pixel.x, pixel.y));
        _play.Tap(pixel);
    }

    void Drag() {
        _deeds.emplace_back("drag");
        const Vec2 from = Anywhere();
        _play.Drag(from, Anywhere());
    }

    void Pause() {
        _deeds.emplace_back("pause");
        _play.Pause();
        Time::Skip(_random.Range(1, OneIn(2) ? 60 : 7200));
        _play.Resume();
    }

    void Restart() {
        const bool killed = OneIn(2);
        _deeds.emplace_back(killed ? "kill" : "quit");
        killed ? _play.Kill() : _play.Quit();
        Time::Skip(_random.Range(1, 4 * 3600));
        _play.Start();
    }

    Playtest& _play;
    RandomGenerator _random;
    double _played = 0;
    std::vector<std::string> _deeds;
};

const Command monkeyCommand("monkey", [](Playtest& play, Args& args) {
    Monkey monkey(play, args.Int());
    try {
        monkey.Run(args.Number());
    } catch (const Failure& failure) {
        Fail("{} ({})", failure.message, monkey.Trail());
    }
});

}  // namespace
}  // namespace playtest
