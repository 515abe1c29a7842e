/*
 * Answers a bid request with a text made of slot and size, such as "top 320x50", or with an error
 * while the app id is empty.
 */
#include "services/mediation/sdk/LocalPreBidNetwork.h"

#include <fmt/format.h>

namespace mediation {

void LocalPreBidNetwork::Request(const std::string& slotId, engine::Vec2i size, OnAnswer onAnswer) {
    const Answer answer = _settings.appId.empty() ? Answer{false, "The network has no app id"}
                                                  : Answer{true, fmt::format("{} {}x{}", slotId, size.x, size.y)};
    StartRoutine(Reply(answer, std::move(onAnswer)));
}

// Holds its own copies, since Request has returned when it resumes.
engine::Routine LocalPreBidNetwork::Reply(Answer answer, OnAnswer onAnswer) {
    co_await engine::NextStep();
    onAnswer(answer);
}

}  // namespace mediation
