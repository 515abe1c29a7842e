#pragma once

#include <string_view>

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The levels, the saved values, the level screen's debug displays and the social environment.
class TamselGenericWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "_Generic"; }
    void DeclareOptions(DebugOptions& options) override;

    /// Jumps to the level numbered `InputValue`, marking the levels before it played and those after it not.
    void SetLevel();
    void GoToLevelID();
    void ToggleDebugButtonVisibility();
    static void ToggleEnvForDebug();

    int InputValue = 0;
};

class TamselMigrationWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Migration"; }
    void DeclareOptions(DebugOptions& options) override;

    static void GetCurrentMigrationVersion();
    /// Deletes the saved version, so that it reads as a save that no migration has touched.
    static void ClearMigrationVersion();
};

class TamselLifeWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Life"; }
    void DeclareOptions(DebugOptions& options) override;

    void AddLife();
    void SpendLife();
    void AddUnlimitedLife();
    void SetUnlimitedTime();
    static void RemoveUnlimitedLife();

    int LifeInputValue = 1;
};

class TamselInventoryWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Inventory"; }
    void DeclareOptions(DebugOptions& options) override;

    int InventoryInputValue = 1;
};

}  // namespace vintral
