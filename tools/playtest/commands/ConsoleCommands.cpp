// The keys that no text field takes.

#include "engine/core/Input.h"
#include "playtest/Command.h"

using namespace engine;

namespace playtest {
namespace {

const Command pressKey("key", [](Playtest& play, Args& args) {
    args.Choice({"f12"});
    play.App();
    Input::QueueKey(Input::Key::Console);
    play.Step();
});

}  // namespace
}  // namespace playtest
