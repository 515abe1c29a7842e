// Lives, and the notifications that the game leaves with the device.

#include "engine/core/Lists.h"
#include "game/economy/currencies/Inventory.h"
#include "playtest/Command.h"
#include "services/device/LocalNotifications.h"

using namespace engine;
namespace notifications = device::LocalNotifications;

namespace playtest {
namespace {

/// Scripts take a few seconds of their own between scheduling a notification and looking at it.
constexpr double DueTolerance = 15;

const Command grantUnlimited("grant unlimited-lives", [](Playtest& play, Args& args) {
    play.App();
    vintral::Inventory::UnlimitedLife.Add(args.Int(), {}, true);
});

// The identifiers are compared as text, in ascending order with single spaces: 12 and 3 pending
// match "3 12", not "12 3". With nothing pending, the script has to say "none".
const Command expectNotifications("expect notifications", [](Playtest& play, Args& args) {
    play.OpenData();
    std::vector<int> ids;
    for (const notifications::Pending& pending : notifications::List()) ids.push_back(pending.notification.identifier);
    std::ranges::sort(ids);
    const std::string found = ids.empty() ? "none" : fmt::to_string(fmt::join(ids, " "));
    if (found != args.Rest()) Fail("found {}", found);
});

// Takes the identifier, the seconds left and the title, in that order. For 3600 s, anything from
// 3585 to 3615 passes.
const Command expectNotification("expect notification", [](Playtest& play, Args& args) {
    play.OpenData();
    const int id = args.Int();
    const double seconds = args.Number();
    const std::string title = args.Word();
    for (const auto& [notification, secondsLeft] : notifications::List()) {
        if (notification.identifier != id) continue;
        if (notification.title == title && std::abs(secondsLeft - seconds) <= DueTolerance) return;
        // The first notification with this identifier decides: a wrong title or time fails here,
        // without looking at the rest of the list.
        Fail("it is \"{}\", due in {:.0f} s", notification.title, secondsLeft);
    }
    Fail("there is no such notification");
});

// Answers a notification while the game is not running. The check comes first, so that a misplaced
// command fails before any data is opened.
const Command tapNotification("tap notification", [](Playtest& play, Args& args) {
    if (play.IsRunning()) Fail("it opens the game, so it goes before start");
    play.OpenData();
    if (!notifications::Respond(args.Int())) Fail("it has not been delivered");
});

}  // namespace
}  // namespace playtest
