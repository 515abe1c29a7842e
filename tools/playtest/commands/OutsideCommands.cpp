// What stands outside the game: the clocks, the operator's configuration and the backend.

#include "app/setup/PublisherScene.h"
#include "engine/core/DateTime.h"
#include "engine/net/Http.h"
#include "playtest/Command.h"

using namespace engine;
using OlvendSDK::RemoteConfig;

namespace playtest {
namespace {

// These commands set what the game reads from outside itself: the two pinned clocks, the remote
// configuration and the reachability of the backend. The clock commands pass their date through
// one parser, which stops the script on text that is no date and otherwise yields ticks. The
// configuration commands share one optional in the play's options, where an empty set of keys and
// no set at all mean different things.
int64_t ReadDate(Args& args) {
    const std::optional<DateTime> date = DateTime::Parse(args.Word());
    if (!date) Fail("expected a date, as 2026-03-10T00:00:00Z");
    return date->Ticks();
}

const Command clock("clock", [](Playtest&, Args& args) {
    const int64_t ticks = ReadDate(args);
    Calendar::PinDevice(ticks);
    Calendar::PinServer(ticks);
});
const Command clockDevice("clock device", [](Playtest&, Args& args) { Calendar::PinDevice(ReadDate(args)); });
const Command clockServer("clock server", [](Playtest&, Args& args) { Calendar::PinServer(ReadDate(args)); });

// Leaves a set that is present but empty, so a later `config` adds its key to nothing and reads no
// file.
const Command configClear("config clear", [](Playtest& play, Args&) { play.options.configuration.emplace(); });
/// Back to the shipped configuration, without the keys that earlier lines set.
const Command configShipped("config shipped", [](Playtest& play, Args&) { play.options.configuration.reset(); });

const Command config("config", [](Playtest& play, Args& args) {
    auto& configuration = play.options.configuration;
    // The first key set starts from the file's contents, so the other keys keep their values;
    // later ones add to the same set.
    if (!configuration) configuration = RemoteConfig::ReadFile(vintral::RemoteConfigFile(play.options));
    const std::string key = args.Word();
    (*configuration)[key] = args.Rest();
});

const Command backend("backend", [](Playtest& play, Args& args) {
    // Choice gives the word's position, so "off" is 1 and means an outage, while "on" is 0 and
    // ends it.
    play.OnEachStart([isOut = args.Choice({"on", "off"}) == 1] { http::SimulateOutage(isOut); });
});

}  // namespace
}  // namespace playtest
