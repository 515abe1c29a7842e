// Playing a level through: from its recorded solution, or by the fronts of the fabrics where that no longer fits.

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "game/board/grid/GridManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/LevelStats.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/levels/format/LevelFile.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/menus/fail/KeepPlaying.h"
#include "playtest/Command.h"
#include "playtest/MenuView.h"
#include "playtest/Sight.h"
#include "playtest/board/BoardView.h"
#include "playtest/board/Foresight.h"
#include "playtest/board/Spending.h"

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

/// Fills the row on purpose, with the bobbin that the careful player would tap last, until it asks for coins to keep
/// playing. False when the level is won meanwhile.
bool FillTheRow(Playtest& play) {
    const Ref<CompletedManager> outcome = CompletedManager::Instance();
    const auto isWon = [&] { return !outcome || outcome->GetIsCompleted(); };
    int free = 0;
    while (!FindPressable("keepPlayingButton")) {
        if (isWon()) return false;
        if (Contains(VisibleTexts(), RainbowYarnPrompt)) {
            if (++free > MostFreeRescues) Fail("the rainbow yarn's prompt is still there after {} answers", free - 1);
            play.RunScript("spend coins", "wait 1\ntap button optionFirstParent/btn\nuntil board\nwait 2\nsettle\n");
            continue;
        }
        const auto tapLast = [&] {
            if (!BoardTakesTaps()) return false;
            const BoardView board = BoardView::Read();
            const int width = Count(GridManager::Instance()->GetGridCellsCoordinates());
            std::vector<int> ranked = RankTaps(board, width, {});
            for (auto cell = ranked.rbegin(); cell != ranked.rend(); ++cell) {
                const int movesBefore = LevelStats::GetInt("move_count");
                TapCell(play, *cell);
                if (LevelStats::GetInt("move_count") == movesBefore) continue;
                Settle(play);
                return true;
            }
            return false;
        };
        if (!tapLast() &&
            !play.TryUntil([&] { return isWon() || FindPressable("keepPlayingButton"); }, PatienceSeconds)) {
            Fail("the row cannot be filled: no bobbin can be tapped");
        }
    }
    return true;
}

/// Keeps playing for coins from a full row, and checks what it cost.
void KeepPlayingForCoins(Playtest& play, int price) {
    const int before = Inventory::Coin.Value();
    play.Tap(FindPressable("keepPlayingButton")->pixel);
    play.Until("the board after keeping on", BoardTakesTaps);
    if (Inventory::Coin.Value() != before - price) {
        Fail("keeping on cost {} coins, where {} were expected", before - Inventory::Coin.Value(), price);
    }
}

/// From a level's win, through what follows it.
constexpr auto AfterTheWin = "until button continueButton\ntap button continueButton\nwait 3\ndismiss\n";

/// The board of the level as it opens, once the win streak's needles have done.
void UntilOpenedBoard(Playtest& play) {
    LeaveIntroPopups(play);
    play.Until("the needles", [] { return !MagicNeedleHandler::HoldsBoard(); });
    Settle(play);
}

/// A level lost on purpose: its row is filled and the level given up, to its next try.
const Command giveUp("give up", [](Playtest& play, Args&) {
    UntilOpenedBoard(play);
    if (!FillTheRow(play)) Fail("the level is won before its row is full");
    GiveUpAndTryAgain(play);
});

constexpr int MostSpendingLevels = 30;
/// The keep-on's price rises four times in a level, then stays; a change shows as a keep-on that costs otherwise.
constexpr int KeepOnPriceRises = 4;
/// More keep-ons in one level can leave it with no bobbin to fill the row with.
constexpr int MostKeepOnsInALevel = 3;

/// Plays on, level by level, until the coins are at or under the ceiling: a level is won for its coins where the
/// balance cannot reach the ceiling by keeping on alone, and otherwise its row is filled and kept on for coins as many
/// times as the way down needs, then given up. It stops on the board, after the keep-on that reaches the ceiling.
const Command spendCoins("spend coins", [](Playtest& play, Args& args) {
    const int ceiling = args.Int();
    for (int levels = 0; levels < MostSpendingLevels; ++levels) {
        if (Inventory::Coin.Value() <= ceiling) return;
        UntilOpenedBoard(play);
        const LevelPrices prices{.earning = RemoteManager::Instance()->levelEndEarnings,
                                 .firstPrice = RemoteManager::Instance()->revivePrice,
                                 .priceStep = KeepPlaying::PriceStep,
                                 .priceSteps = KeepOnPriceRises,
                                 .mostKeepOns = MostKeepOnsInALevel};
        const int coins = Inventory::Coin.Value();
        const std::optional<SpendingLevel> level = NextSpendingLevel(coins, ceiling, prices, MostSpendingLevels);
        if (!level) Fail("no way from {} coins to {} or under", coins, ceiling);
        if (level->isWon()) {
            play.RunScript("spend coins", fmt::format("win\n{}", AfterTheWin));
            continue;
        }
        bool isWon = false;
        for (int paid = 0; paid < level->keepOns && !isWon; ++paid) {
            isWon = !FillTheRow(play);
            if (!isWon) KeepPlayingForCoins(play, KeepOnPrice(prices, paid));
        }
        if (Inventory::Coin.Value() <= ceiling) return;
        // A level won all the same pays for its win, and the next level's way down starts from there.
        if (isWon || !FillTheRow(play)) {
            play.RunScript("spend coins", AfterTheWin);
        } else {
            GiveUpAndTryAgain(play);
        }
    }
    Fail("the coins are still {} after {} levels", Inventory::Coin.Value(), MostSpendingLevels);
});

}  // namespace
}  // namespace playtest
