// Random play, for finding faults and screens that lock up.

#include <algorithm>
#include <cctype>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/Capture.h"
#include "engine/ui/HitTest.h"
#include "game/board/grid/TouchManager.h"
#include "game/foundation/LevelStats.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/format/LevelFile.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"
#include "playtest/board/BoardView.h"

using namespace engine;

namespace playtest {
namespace {

/// From then on the monkey does nothing that would hide a screen that has locked up.
constexpr double SuspectAfterSeconds = 6;
/// From then on it seeks a way out of a screen by its exit or close button.
constexpr double WayOutAfterSeconds = 15;
constexpr double LockedAfterSeconds = 30;
constexpr int Hour = 3600;

/// The first of each is the usual answer. A monkey that always paid would never be short of anything, nor see adverts.
const std::vector<std::vector<std::string>> OutsideAnswers = {
    {"advert reward", "advert skip", "advert hold", "advert nofill", "advert noshow"},
    {"store cancel", "store succeed", "store hold"},
    {"backend on", "backend off"},
};

/// An exit or close button, as "exitButton", "closeButton" or "badgeCloseButton".
bool IsWayOut(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower.find("exit") != std::string::npos || lower.find("close") != std::string::npos;
}

bool IsUntouchedShippedLevel() {
    using namespace vintral;
    return LevelStats::GetInt("move_count") == 0 && LevelFile::Replacements().empty();
}

/// What the monkey sees before each deed.
struct View {
    std::vector<Pressable> buttons = PressableButtons();
    BoardView board = BoardView::Read();
    bool boardTakesTaps = BoardTakesTaps();

    /// A level is on the screen with nothing over it.
    bool ShowsBoard() const {
        return std::ranges::any_of(buttons, [](const Pressable& it) { return HasName(it.control->node, "retry"); });
    }

    std::string Fingerprint() const {
        std::string print = ToJson(board);
        for (const Pressable& button : buttons) print += button.control->node.name;
        return print;
    }
};

class Monkey {
public:
    Monkey(Playtest& play, int seed) : _play(play), _seed(seed), _random(seed), _startedAt(play.SecondsPlayed()) {}

    void Run(double seconds) {
        const int firstLevel = Level();
        std::string last;
        for (double changedAt = 0; Played() < seconds;) {
            const View view;
            if (std::string now = view.Fingerprint(); now != last) {
                last = std::move(now);
                changedAt = Played();
            }
            if (Played() - changedAt > LockedAfterSeconds) {
                KeepPicture();
                Fail("{} for {} s, with these in front: {}, and {}", Complaint(view), LockedAfterSeconds, FrontTexts(),
                     MiddleCover());
            }
            const double unchanged = Played() - changedAt;
            unchanged > SuspectAfterSeconds ? Insist(view, unchanged > WayOutAfterSeconds) : Act(view);
            _play.Wait(OneIn(4) ? _random.Range(0.5f, 2.0f) : _random.Range(0.02f, 0.4f));
        }
        fmt::print("monkey: {:.0f} s, levels {} to {}, {} quits, {} kills, {} different buttons\n", Played(),
                   firstLevel, Level(), _quits, _kills, _presses.size());
        if (!_play.verbose) return;
        for (const auto& [path, count] : _presses) fmt::print("pressed {} {}\n", count, path);
    }

    /// The latest deeds, for the report of a failure.
    std::string Trail() const {
        constexpr int Shown = 16;
        const auto first = _deeds.end() - std::min<std::ptrdiff_t>(Shown, std::ssize(_deeds));
        return fmt::format("on level {}, after {:.0f} s and: {}", Level(), Played(),
                           fmt::join(first, _deeds.end(), "; "));
    }

private:
    static int64_t Level() { return vintral::PlayerData::Level.Get() + int64_t{1}; }

    static std::string_view Complaint(const View& view) {
        if (view.ShowsBoard()) return view.boardTakesTaps ? "no tap has changed the board" : "the board took no taps";
        return view.buttons.empty() ? "nothing has taken input" : "no button has changed the screen";
    }

    /// With `--photos DIR`, the locked screen is kept as DIR/locked-SEED.png.
    void KeepPicture() const {
        if (!_play.photoFolder.empty()) SaveScreenshot(_play.photoFolder / fmt::format("locked-{}.png", _seed));
    }

    /// The texts drawn last, which show what stands over a screen that has locked up.
    static std::string FrontTexts() {
        constexpr std::ptrdiff_t Shown = 12;
        const std::vector<std::string> texts = VisibleTexts();
        return fmt::format("\"{}\"",
                           fmt::join(texts.end() - std::min(Shown, std::ssize(texts)), texts.end(), "\", \""));
    }

    /// What takes a tap at the middle of the screen, which names an unseen cover that holds every tap.
    static std::string MiddleCover() {
        const Ref<ui::Graphic> hit = ui::GraphicAt({});
        return hit ? fmt::format("a tap at the middle meets {}", hit->node.Path())
                   : "a tap at the middle meets nothing";
    }

    bool OneIn(int chances) { return _random.Range(0, chances) == 0; }
    Vec2 Anywhere() { return Vec2{_random.Value(), _random.Value()} * Vec2(Screen::Size()); }
    double Played() const { return _play.SecondsPlayed() - _startedAt; }

    /// A deed that repeats is noted once, so that the trail reaches back to before a lock.
    void Note(std::string deed) {
        if (_play.verbose) fmt::print("{:8.2f} monkey at {:.2f}: {}\n", Time::Real(), Played(), deed);
        if (_deeds.empty() || _deeds.back() != deed) _deeds.push_back(std::move(deed));
    }

    void Act(const View& view) {
        if (OneIn(600)) return Restart();
        if (OneIn(200)) return Pause();
        if (OneIn(150)) return ChangeOutside();
        if (OneIn(25)) return Drag();
        if (OneIn(10)) return TapAnywhere();
        // Mostly the board while there is one, or no level would ever be finished.
        if (view.boardTakesTaps && (view.buttons.empty() || !OneIn(14))) return TapBoard(view.board);
        view.buttons.empty() ? TapAnywhere() : Press(view.buttons);
    }

    /// Only what should move the game on: closing a popup or leaving the level would mend a locked board.
    void Insist(const View& view, bool seeksWayOut) {
        if (!view.ShowsBoard()) {
            if (view.buttons.empty() || OneIn(4)) return TapAnywhere();
            return seeksWayOut ? PressTowardsWayOut(view.buttons) : Press(view.buttons);
        }
        if (!view.boardTakesTaps) return;
        if (vintral::TouchManager::Instance()->GetBobbinsTouchIsAvailable()) return TapNextOpenCell(view.board);

        // A booster has the board, until it is used or called off.
        std::vector<Pressable> boosters = view.buttons;
        std::erase_if(boosters, [](const Pressable& it) { return !HasName(it.control->node, "boosterButton"); });
        boosters.empty() || OneIn(2) ? TapSlot(view.board) : Press(boosters);
    }

    /// A screen whose many buttons change nothing that the monkey sees, as a calendar's days, has its exit or close
    /// button chosen as often as all the others together: one among thirty, it could go unpressed for 30 s.
    void PressTowardsWayOut(const std::vector<Pressable>& buttons) {
        std::vector<Pressable> ways = buttons;
        std::erase_if(ways, [](const Pressable& it) { return !IsWayOut(it.control->node.name); });
        Press(!ways.empty() && OneIn(2) ? ways : buttons);
    }

    /// Of two buttons the one pressed less often, which leads to the screens that lie deep.
    void Press(const std::vector<Pressable>& buttons) {
        const auto presses = [&](const Pressable& button) {
            const auto counted = _presses.find(button.control->node.Path());
            return counted == _presses.end() ? 0 : counted->second;
        };
        const Pressable one = _random.Pick(buttons), other = _random.Pick(buttons);
        const Pressable& button = OneIn(2) && presses(other) < presses(one) ? other : one;
        ++_presses[button.control->node.Path()];
        Note(button.control->node.Path());
        _play.Tap(button.pixel);
        if (!OneIn(12)) return;

        // At once, as by a finger that bounces or by a second one.
        Note("and again");
        _play.Tap(OneIn(2) ? one.pixel : other.pixel);
    }

    void TapBoard(const BoardView& board) {
        std::vector<int> all, open, wanted;
        for (const BoardView::Cell& cell : board.cells) {
            const auto atFront = [&](const auto& runs) { return !runs.empty() && runs.front().color == cell.color; };
            all.push_back(cell.index);
            if (cell.tappable) open.push_back(cell.index);
            if (cell.tappable && std::ranges::any_of(board.fabrics, atFront)) wanted.push_back(cell.index);
        }
        if (all.empty()) return TapAnywhere();
        if (IsUntouchedShippedLevel() && OneIn(4)) return Solve();
        if (OneIn(12)) return TapSlot(board);
        TapCell(_random.Pick(!wanted.empty() && !OneIn(8) ? wanted : !open.empty() && OneIn(2) ? open : all));
    }

    /// Each in turn, since only one of them may have a move, as the other half of a bobbin in a full row has.
    void TapNextOpenCell(const BoardView& board) {
        std::vector<BoardView::Cell> open = board.cells;
        std::erase_if(open, [](const BoardView::Cell& cell) { return !cell.tappable; });
        open.empty() || OneIn(5) ? TapBoard(board) : TapCell(open[_turn++ % open.size()].index);
    }

    void TapCell(int cell) {
        Note(fmt::format("cell {}", cell));
        _play.Tap(CellPixel(cell));
    }

    /// Chance wins few of the later levels. The solution need not fit what has happened to the board.
    void Solve() {
        Note("solve");
        _play.Try([&] { _play.RunScript("monkey", "solve"); });
    }

    void TapSlot(const BoardView& board) {
        const int slot = _random.Range(0, Count(board.slots));
        Note(fmt::format("slot {}", slot));
        _play.Tap(SlotPixel(slot));
    }

    void TapAnywhere() {
        Note("anywhere");
        _play.Tap(Anywhere());
    }

    void Drag() {
        Note("drag");
        const Vec2 from = Anywhere();
        _play.Drag(from, Anywhere());
    }

    void ChangeOutside() {
        const std::vector<std::string>& answers = _random.Pick(OutsideAnswers);
        const std::string line = OneIn(2) ? answers.front() : _random.Pick(answers);
        Note(line);
        Command::Run(_play, line);
    }

    /// Now and then long enough for a new day, or a new season.
    void StayAway() { Time::Skip(_random.Range(1, OneIn(2) ? 60 : OneIn(12) ? 30 * 24 * Hour : 4 * Hour)); }

    void Pause() {
        Note("pause");
        _play.Pause();
        StayAway();
        OneIn(8) ? Restart() : _play.Resume();
    }

    /// The game must come back with the level and the coins that it had; a purchase that was pending may add coins.
    void Restart() {
        const bool killed = OneIn(2);
        Note(killed ? "kill" : "quit");
        ++(killed ? _kills : _quits);
        const int64_t level = Level();
        const int coins = vintral::PlayerData::CoinCount.Get();
        killed ? _play.Kill() : _play.Quit();
        StayAway();
        _play.Start();
        if (Level() != level) Fail("the game came back on level {} after a {}", Level(), _deeds.back());
        if (const int now = vintral::PlayerData::CoinCount.Get(); now < coins) {
            Fail("the game came back with {} coins of {} after a {}", now, coins, _deeds.back());
        }
    }

    Playtest& _play;
    int _seed;
    RandomGenerator _random;
    double _startedAt;
    size_t _turn = 0;
    int _quits = 0;
    int _kills = 0;
    std::map<std::string, int> _presses;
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
