#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

/// The sound output as a whole. With no device, and headless, everything works but nothing is heard.
namespace engine::Audio {

/// Holds every source where it is.
void SetPaused(bool paused);
bool IsPaused();

/// Opens the device anew, as after another program has taken it. What was playing goes on.
void ResetOutput();

/// Decodes a clip ahead of its first play.
void Preload(std::string_view clip);

/// Raised with the clip's name whenever one starts; tests listen to it.
inline Event<std::string> OnPlayed;

/// For the host.
void SetSuspended(bool suspended);
void Step();

}  // namespace engine::Audio
