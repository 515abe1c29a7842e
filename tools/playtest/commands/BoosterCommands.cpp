#include "game/menus/hud/LevelNumberBar.h"
#include "playtest/Command.h"

namespace playtest {
namespace {

const Command grantNeedles("grant needles", [](Playtest& play, Args& args) {
    play.App();
    vintral::LevelNumberBar::PlaytestNeedleCount = args.Int();
});

}  // namespace
}  // namespace playtest
