/*
 * Keeps the script's commands by name and runs the one that a line begins with. Command objects
 * register themselves when constructed, and Run hands the rest of the line to the handler as Args.
 */
#include "playtest/Command.h"

#include <cassert>
#include <map>

namespace playtest {
namespace {

/// In descending order, so that "tap cell" is tried before "tap".
std::map<std::string, Command::Handler, std::greater<>>& Commands() {
    // Made at first use, so it is ready for Command constants in other files, whatever order they
    // are initialised in.
    static std::map<std::string, Command::Handler, std::greater<>> commands;
    return commands;
}

}  // namespace

Command::Command(std::string name, Handler handler) {
    // Kept outside the assert, which may be compiled out along with whatever it contains.
    const bool isNew = Commands().emplace(std::move(name), std::move(handler)).second;
    assert(isNew);
}

void Command::Run(Playtest& play, std::string_view line) {
    for (const auto& [name, handler] : Commands()) {
        // The name must end the line or be followed by a space, so "tapping" does not run "tap".
        if (!line.starts_with(name) || (line.size() > name.size() && line[name.size()] != ' ')) continue;
        Args args(line.substr(name.size()));
        handler(play, args);
        // Known only once the handler has run, so the command has already acted when this fails.
        if (!args.AtEnd()) Fail("\"{}\" is more than the command takes", args.Rest());
        return;
    }
    Fail("unknown command");
}

}  // namespace playtest
