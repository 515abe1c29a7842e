#include "game/menus/fail/Stakes.h"
#include "playtest/Command.h"

namespace playtest {
namespace {

const Command grantNeedles("grant needles", [](Playtest& play, Args& args) {
    play.App();
    vintral::PlaytestNeedleCount = args.Int();
});

}  // namespace
}  // namespace playtest
