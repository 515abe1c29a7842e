#include "levels/play/Sitting.h"

#include "engine/host/Folders.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/foundation/LevelStats.h"
#include "game/levels/format/LevelFile.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/levels/outcome/FailureManager.h"
#include "levels/Campaign.h"
#include "playtest/MenuView.h"
#include "playtest/Sight.h"

using namespace playtest;
using namespace vintral;

namespace levels {
namespace {

/// The narrowest that the game supports.
constexpr Vec2i ScreenSize{450, 1000};
/// Longer than the game takes to notice a dead end, or to move a stuck obstacle away.
constexpr double PatienceSeconds = 5;
constexpr auto RainbowYarnPrompt = "It's charged!";

bool IsWon() {
    return CompletedManager::Instance()->GetIsCompleted();
}

bool IsLost() {
    return FailureManager::Instance()->GetIsFailureEffectStarted();
}

}  // namespace

Sitting::Sitting(const Level& level, Slots slots)
    : _levelId(level.id),
      _folder(Folders::MakeTemporary()),
      _play(std::make_unique<Playtest>(AppSettings{_folder, ScreenSize})) {
    LevelFile::Replacements()[level.id] = {fmt::format("{}.json", level.id), level.text};
    if (slots == Slots::BasicOnly) Run(R"(config Level_SlotBox_counts {"values": [9998, 9999]})");
    // The later features' landing popups would stand between the home screen and the level that is proven.
    Run(fmt::format("at-level {}\nlanding hold-back\nstart", level.id));
}

Sitting::~Sitting() {
    _play.reset();
    std::filesystem::remove_all(_folder);
}

void Sitting::Run(std::string_view script) {
    _play->RunScript(_folder / "script", script);
}

void Sitting::AwaitPopup(std::string_view text) {
    UntilBoard(*_play, [] { return FindPressable("exitButton").has_value(); });
    Run(fmt::format("until text \"{}\"", text));
}

void Sitting::Solve(const Solution& solution) {
    WriteText(_folder / "solution", solution);
    Run("solve solution");
    // A win must not lean on what the player pays for or may lack. The rainbow yarn's tutorial alone makes its tap.
    if (LevelManager::Instance()->activeKeepPlayingCount > 0) Fail("it keeps playing after running out of space");
    const BoosterManager& boosters = *BoosterManager::Instance();
    if (boosters.scissorsUsedCount + boosters.bobbinsUpUsedCount + boosters.shuffleUsedCount > 0) {
        Fail("it uses a booster");
    }
    const int rainbowTaps = boosters.GetRainbowYarnBoosterInGameUi()->GetTotalUsedCount();
    if (rainbowTaps > (_levelId == BoosterManager::RainbowYarnTutorialJsonId ? 1 : 0)) Fail("it uses the rainbow yarn");
}

Sitting::Outcome Sitting::PlayOut(const Chooser& choose, const std::function<void(int)>& afterMove) {
    LeaveIntroPopups(*_play);
    const auto isOver = [] { return IsWon() || IsLost(); };
    while (!isOver()) {
        FollowTutorial();
        if (MakeMove(choose, afterMove) || _play->TryUntil(isOver, PatienceSeconds)) continue;
        if (!MakeMove(choose, afterMove)) return Outcome::Stalled;
    }
    return IsWon() ? Outcome::Won : Outcome::Lost;
}

/// A bobbin that looks tappable is still refused when no slot will have it.
bool Sitting::MakeMove(const Chooser& choose, const std::function<void(int)>& afterMove) {
    const BoardView board = BoardView::Read();
    std::vector<int> open;
    for (const BoardView::Cell& cell : board.cells) {
        if (cell.tappable) open.push_back(cell.index);
    }
    while (!open.empty()) {
        const int cell = choose(board, open);
        const int movesBefore = LevelStats::GetInt("move_count");
        TapCell(*_play, cell);
        if (LevelStats::GetInt("move_count") == movesBefore) {
            Remove(open, cell);
            continue;
        }
        _moves += fmt::format("{}\n", cell);
        Settle(*_play);
        if (afterMove) afterMove(cell);
        return true;
    }
    return false;
}

/// The rainbow yarn's tutorial holds the board until its meter has been tapped.
void Sitting::FollowTutorial() {
    if (BoardTakesTaps() || !Contains(VisibleTexts(), RainbowYarnPrompt)) return;
    const std::string steps =
        fmt::format("until text \"{}\"\nwait 1\ntap button optionFirstParent/btn\nuntil board\nwait 2\nsettle\n",
                    RainbowYarnPrompt);
    Run(steps);
    _moves += steps;
}

}  // namespace levels
