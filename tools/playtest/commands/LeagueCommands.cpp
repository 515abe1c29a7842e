// The league's screens that no flow of the game opens.

#include "game/economy/goods/GoodType.h"
#include "game/kit/Layers.h"
#include "game/league/popups/LeagueTournamentRewardUI.h"
#include "playtest/Command.h"
#include "playtest/Failure.h"

using namespace vintral;

namespace playtest {
namespace {

/// The league's own reward screen with league points, coins, scissors and a shuffle.
const Command openLeagueRewards("open league-rewards", [](Playtest& play, Args&) {
    play.App();
    const auto screen = kit::LayerRoot(kit::Layer::Rewards).GetInChildren<LeagueTournamentRewardUI>(Inactive::Include);
    if (!screen) Fail("the league's reward screen is not built");
    screen->Open({{.isLp = true, .lpAmount = 50},
                  {.goodType = static_cast<int>(GoodType::Coin1), .amount = 400},
                  {.goodType = static_cast<int>(GoodType::Scissors), .amount = 2},
                  {.goodType = static_cast<int>(GoodType::Shuffle), .amount = 1}},
                 "League Rewards", "Tap to Continue");
});

}  // namespace
}  // namespace playtest
