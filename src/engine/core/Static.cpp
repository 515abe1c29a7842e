#include "engine/core/Static.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtAppEnd(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    // A destructor may touch a static that has been reset already, which lists it again.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace engine
