/*
 * Sets the needle count at each start of the game, from a number read once, when the command runs.
 */
#include "game/menus/fail/Stakes.h"
#include "playtest/Command.h"

namespace playtest {
namespace {

const Command grantNeedles("grant needles", [](Playtest& play, Args& args) {
    play.OnEachStart([count = args.Int()] { vintral::PlaytestNeedleCount = count; });
});

}  // namespace
}  // namespace playtest
