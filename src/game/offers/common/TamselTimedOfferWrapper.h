#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The developer menu's page of the timed and the weekend offers: each can be started afresh.
class TamselTimedOfferWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "T/S Offer"; }
    void DeclareOptions(DebugOptions& options) override;
};

}  // namespace vintral
