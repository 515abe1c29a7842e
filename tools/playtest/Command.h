#pragma once

#include <functional>

#include "playtest/Args.h"
#include "playtest/Playtest.h"

namespace playtest {

/// One command of the language. Defining one adds it; the longest name that begins a line is the one that runs.
///
///     const Command wait("wait", [](Playtest& play, Args& args) { play.Wait(args.Number()); });
class Command {
public:
    using Handler = std::function<void(Playtest&, Args&)>;
    Command(std::string name, Handler handler);

    static void Run(Playtest& play, std::string_view line);
};

}  // namespace playtest
