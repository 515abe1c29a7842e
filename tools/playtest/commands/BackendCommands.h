#pragma once

#include "playtest/Playtest.h"

namespace backend {
class Backend;
}

namespace playtest {

/// The script's own backend, made at the first use, which the game reaches in place of the one it would make.
backend::Backend& ScriptBackend(Playtest& play);

}  // namespace playtest
