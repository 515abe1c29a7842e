#pragma once

#include "services/mediation/sdk/IPreBidNetwork.h"

namespace mediation {

/// Bids for every slot, in the next step.
class LocalPreBidNetwork final : public IPreBidNetwork {
public:
    void Initialize(Settings settings) override { _settings = std::move(settings); }
    void Request(const std::string& slotId, engine::Vec2i size, OnAnswer onAnswer) override;

private:
    static engine::Routine Reply(Answer answer, OnAnswer onAnswer);

    Settings _settings;
};

}  // namespace mediation
