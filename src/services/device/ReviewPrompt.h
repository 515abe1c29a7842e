#pragma once

/// The app store's request for a rating. A store is free not to show it, and on the desktop it never does.
namespace device::ReviewPrompt {

void Request();

}  // namespace device::ReviewPrompt
