#pragma once

#include <string>

#include "engine/core/Event.h"

namespace device::Links {

/// Opens a web address in the player's browser. Addresses may come from remote configuration, so any other kind is
/// refused.
void Open(const std::string& url);

inline engine::Event<std::string> OnOpened;

}  // namespace device::Links
