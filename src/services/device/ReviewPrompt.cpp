/*
 * Writes the request to the log and does nothing more with it.
 */
#include "services/device/ReviewPrompt.h"

#include "engine/core/Log.h"

namespace device::ReviewPrompt {

void Request() {
    engine::Log::Info("[ReviewPrompt] A store review was requested.");
}

}  // namespace device::ReviewPrompt
