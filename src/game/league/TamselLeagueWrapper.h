#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The league's page of the developer menu: its state printed, its checks run now, and its points and league moved.
class TamselLeagueWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "League"; }
    void DeclareOptions(DebugOptions& options) override;

    int LeagueInputValue = 100;
};

}  // namespace vintral
