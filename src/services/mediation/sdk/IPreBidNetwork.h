#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mediation {

/// A network that bids for a slot ahead of the mediation's own auction.
class IPreBidNetwork : public engine::Component {
public:
    enum class RichMediaPolicy { Default, Custom };

    struct Settings {
        std::string appId;
        std::string mediator;
        RichMediaPolicy richMediaPolicy = RichMediaPolicy::Default;
        std::vector<std::string> richMediaVersions;
    };

    struct Answer {
        bool isSuccess = false;
        /// The bid, or what went wrong.
        std::string text;
    };
    using OnAnswer = std::function<void(const Answer&)>;

    virtual void Initialize(Settings settings) = 0;
    /// Always answers, and never inside the call.
    virtual void Request(const std::string& slotId, engine::Vec2i size, OnAnswer onAnswer) = 0;
};

}  // namespace mediation
