// Waiting for the main menu, and getting popups out of the way.

#include "playtest/Command.h"
#include "playtest/MenuView.h"

namespace playtest {
namespace {

const Command untilMenu("until menu", [](Playtest& play, Args&) { play.Until("the main menu", CanPressPlay); });
const Command dismiss("dismiss", [](Playtest& play, Args&) { Dismiss(play); });

}  // namespace
}  // namespace playtest
