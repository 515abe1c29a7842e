#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The watch party's options: its progress forgotten, or its next step reached. No category of the developer menu
/// shows them.
class TamselWatchPartyWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Watch Party"; }
    void DeclareOptions(DebugOptions& options) override;
};

}  // namespace vintral
