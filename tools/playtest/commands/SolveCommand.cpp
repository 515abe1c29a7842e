// Playing a level through: from its recorded solution, or by the fronts of the fabrics where that no longer fits.

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "game/board/grid/GridManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/LevelStats.h"
#include "game/levels/format/LevelFile.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "playtest/Command.h"
#include "playtest/MenuView.h"
#include "playtest/Sight.h"
#include "playtest/board/BoardView.h"
#include "playtest/board/Foresight.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

/// The footage build's showcase levels keep theirs apart, by their number.
std::filesystem::path ShippedSolution() {
    const int id = LevelManager::Instance()->GetCurrentJsonId();
    const int showcase = id - LevelFile::FootageFirstId + 1;
    const std::string name = showcase >= 1 && showcase <= LevelFile::FootageCount
                                 ? fmt::format("footage/{}.txt", showcase)
                                 : fmt::format("{}.txt", id);
    return (Paths::Asset("..") / "tests/solutions" / name).lexically_normal();
}

constexpr auto RainbowYarnPrompt = "It's charged!";
/// Longer than the game takes to notice that the row is full.
constexpr double PatienceSeconds = 5;
constexpr int MostGivingUpPresses = 8;
constexpr int MostTries = 3;
constexpr int MostPaidRescues = 2;
/// Adverts watched and rainbow yarn prompts answered in one try: more means the answer does not take.
constexpr int MostFreeRescues = 6;

/// The cells that the recorded solution taps, in its order.
std::vector<int> SolutionCells(const std::filesystem::path& file) {
    std::vector<int> cells;
    for (const std::string& line : Split(Paths::ReadFile(file).value_or(""), '\n')) {
        if (const std::optional<int> cell = ParseInt(line)) cells.push_back(*cell);
    }
    return cells;
}

void PlaySolution(Playtest& play, const std::filesystem::path& file) {
    const std::optional<std::string> solution = Paths::ReadFile(file);
    if (!solution) Fail("cannot read {}", file.string());

    // A scene that has been loaded anew meanwhile, as in instant mode, has another manager.
    const Ref<CompletedManager> outcome = CompletedManager::Instance();
    std::string script;
    for (const std::string& line : Split(*solution, '\n')) script += (ParseInt(line) ? "play " : "") + line + "\n";
    play.RunScript(file, script);
    play.Until("the level to be won", [&] { return !outcome || outcome->GetIsCompleted(); });
}

/// How the player chooses the next bobbin once the recorded solution no longer fits.
enum class Choice {
    /// A few taps ahead, along the recorded solution where the row allows.
    Careful,
    /// The colour that the fronts want soonest, and no further.
    ByTheFronts,
};

/// Taps the open bobbin that the player thinks best. A bobbin that looks open is still refused when no slot will have
/// it.
bool TapWantedBobbin(Playtest& play, Choice choice, const std::vector<int>& plan) {
    const BoardView board = BoardView::Read();
    const int width = Count(GridManager::Instance()->GetGridCellsCoordinates());
    for (const int cell : choice == Choice::Careful ? RankTaps(board, width, plan) : RankByTheFronts(board)) {
        const int movesBefore = LevelStats::GetInt("move_count");
        TapCell(play, cell);
        if (LevelStats::GetInt("move_count") == movesBefore) continue;
        Settle(play);
        return true;
    }
    return false;
}

/// The win streak's needles have carried bobbins off as the level opened, so the recorded solution no longer fits:
/// the player chooses each bobbin as `choice` says, and keeps playing when the row is full, for an advert or for coins
/// while they last. False when the level is not won that way.
bool PlayWithoutTheSolution(Playtest& play, Choice choice) {
    const std::vector<int> plan = SolutionCells(ShippedSolution());
    const Ref<CompletedManager> outcome = CompletedManager::Instance();
    const auto isWon = [&] { return !outcome || outcome->GetIsCompleted(); };
    int paid = 0;
    int free = 0;
    while (!isWon()) {
        const std::optional<Pressable> keepPlaying = FindPressable("keepPlayingButton");
        const bool isPrompted = Contains(VisibleTexts(), RainbowYarnPrompt);
        const std::optional<Pressable> advert = isPrompted ? std::nullopt : FindPressable("watchAdButton");
        if ((isPrompted || advert) && ++free > MostFreeRescues) {
            Fail("the {} is still there after {} answers", isPrompted ? "rainbow yarn's prompt" : "advert's button",
                 MostFreeRescues);
        }
        if (isPrompted) {
            play.RunScript("win", "wait 1\ntap button optionFirstParent/btn\nuntil board\nwait 2\nsettle\n");
        } else if (advert) {
            play.Tap(advert->pixel);
            play.TryUntil(BoardTakesTaps, PatienceSeconds);
        } else if (keepPlaying && paid < MostPaidRescues) {
            ++paid;
            play.Tap(keepPlaying->pixel);
            play.TryUntil(BoardTakesTaps, PatienceSeconds);
            // Too few coins: the shop has opened over the rescue.
            if (const std::optional<Pressable> shop = FindPressable("Shop/panel/exitButton")) {
                play.Tap(shop->pixel);
                return false;
            }
        } else if (!(BoardTakesTaps() && TapWantedBobbin(play, choice, plan)) &&
                   !play.TryUntil(isWon, PatienceSeconds)) {
            return false;
        }
    }
    return true;
}

/// From a full row: out of the rescue, through the warning of what a loss costs, to the level's next try.
void GiveUpAndTryAgain(Playtest& play) {
    for (int presses = 0; presses < MostGivingUpPresses; ++presses) {
        // A given-up level of the sky race's stage shows the player falling off its path before the fail screen.
        for (const char* name : {"tryAgainButton", "giveUpButton", "leagueExitButton", "skyRaceExitButton",
                                 "runTapToContinueBtn", "buttonQuestExitButton", "exitButton"}) {
            const std::optional<Pressable> button = FindPressable(name);
            if (!button) continue;
            play.Tap(button->pixel);
            if (std::string_view(name) != "tryAgainButton") break;
            // With no life left, one comes for an advert.
            play.Wait(1);
            if (const std::optional<Pressable> life = FindPressable("OutOfLivesPopUp/rwBtn")) play.Tap(life->pixel);
            return;
        }
        play.Wait(1);
    }
    Fail("the level's next try cannot be reached");
}

const Command solve("solve", [](Playtest& play, Args& args) {
    LeaveIntroPopups(play);
    PlaySolution(play, args.AtEnd() ? ShippedSolution() : play.Resolve(args.Word()));
});

/// A level that the needles' help loses is tried again, as a player would: the loss has ended the streak, so the
/// next try opens as the solution was recorded.
const Command win("win", [](Playtest& play, Args& args) {
    const Choice choice =
        args.AtEnd() || args.Choice({"carefully", "by-fronts"}) == 0 ? Choice::Careful : Choice::ByTheFronts;
    for (int tries = 0; tries < MostTries; ++tries) {
        LeaveIntroPopups(play);
        play.Until("the needles", [] { return !MagicNeedleHandler::HoldsBoard(); });
        Settle(play);
        if (LevelStats::GetInt("move_count") == 0) return PlaySolution(play, ShippedSolution());
        if (PlayWithoutTheSolution(play, choice)) return;
        GiveUpAndTryAgain(play);
    }
    Fail("the level is lost on every try");
});

}  // namespace
}  // namespace playtest
