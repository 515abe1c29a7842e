#include "services/device/ReviewPrompt.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"

namespace device::ReviewPrompt {
namespace {
engine::Static<int> requestCount{0};
}

void Request() {
    ++*requestCount;
    engine::Log::Info("[ReviewPrompt] A store review was requested.");
}

int RequestCount() {
    return *requestCount;
}

}  // namespace device::ReviewPrompt
