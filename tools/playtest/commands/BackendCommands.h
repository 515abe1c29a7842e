#pragma once

#include <functional>

#include "engine/net/HttpMessage.h"
#include "playtest/Playtest.h"

namespace backend {
class Backend;
}

namespace playtest {

/// The script's own backend, made at the first use, which the game reaches in place of the one it would make.
backend::Backend& ScriptBackend(Playtest& play);

/// The script's backend made anew in the data folder that the game has now, as for another device.
void RenewScriptBackend(Playtest& play);

/// Each answer of the script's backend passes through this on its way to the game.
using ReplyFilter = std::function<void(const engine::http::Request&, engine::http::Response&)>;
void FilterScriptReplies(ReplyFilter filter);

}  // namespace playtest
