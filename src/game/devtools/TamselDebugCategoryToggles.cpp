/*
 * Keeps three things in step for each debug category: a flag in memory, the option set in the
 * console, and the stored preference. A switch flipped in the console goes through SetShown, which
 * changes all three. Startup runs the other way, from the store to the flags to the console. Keys
 * that are not in the switch table are ignored. The dropdown adds or removes the container of
 * switches itself and leaves the flags alone.
 */
#include "game/devtools/TamselDebugCategoryToggles.h"

#include <exception>

#include "engine/core/Static.h"
#include "game/Game.h"
#include "game/devtools/TamselDebuggerPrefsManager.h"
#include "game/foundation/debug/DebugConsole.h"

namespace vintral {
namespace {

// An unknown key gives the table's size, one past the last row, so a caller must compare before it
// indexes.
size_t RowOf(std::string_view key) {
    const auto& switches = TamselDebugCategoryToggles::Switches;
    for (size_t row = 0; row < switches.size(); ++row) {
        if (switches[row].key == key) return row;
    }
    return switches.size();
}

Static<TamselDebugCategoryToggles> toggles;
Static<TamselDebugCategoryDropdown> dropdown;

}  // namespace

// Both live as long as the app, as do the sets: the console keeps what it was given across scene loads.
TamselDebugCategoryToggles& TamselDebugCategoryToggles::Instance() {
    return *toggles;
}

TamselDebugCategoryDropdown& TamselDebugCategoryDropdown::Instance() {
    return *dropdown;
}

TamselDebugCategoryToggles::TamselDebugCategoryToggles() {
    // The sets are made here, once, from the categories registered by now; one registered later
    // gets no set.
    for (const auto& [key, make] : DebugCategories().Entries()) _wrappers.emplace(std::string(key), make());
    // Indexed without a check because "Generic" is in the table, at row 0.
    _shown[RowOf("Generic")] = true;
}

void TamselDebugCategoryToggles::DeclareOptions(DebugOptions& options) {
    for (const CategorySwitch& category : Switches) {
        // The lambdas outlive this loop; the key is copied as a view into the constant table, so
        // it stays valid.
        const std::string_view key = category.key;
        options.Switch(
            std::string(category.property), [this, key] { return IsShown(key); },
            [this, key](bool value) { SetShown(key, value); });
    }
}

void TamselDebugCategoryToggles::InitializeDefaultContainers() {
    LoadPreferences();
    for (const CategorySwitch& category : Switches) {
        // Adds the set directly instead of through SetShown, so that startup does not write back
        // what it has just read.
        if (IsShown(category.key)) AddWrapper(category.key);
    }
}

bool TamselDebugCategoryToggles::IsShown(std::string_view key) const {
    const size_t row = RowOf(key);
    return row < Switches.size() && _shown[row];
}

void TamselDebugCategoryToggles::SetShown(std::string_view key, bool value) {
    const size_t row = RowOf(key);
    if (row == Switches.size()) return;
    _shown[row] = value;
    if (value) {
        AddWrapper(key);
    } else {
        RemoveWrapper(key);
    }
    // The row's stored name is used, not the key: "T/S Offer" is kept under
    // "DebuggerCategoryPrefs_Timed Offer".
    TamselDebuggerPrefsManager::SaveToPlayerPrefs(PrefsPrefix, Switches[row].storedName, value);
}

DebugOptionSet* TamselDebugCategoryToggles::Wrapper(std::string_view key) const {
    const auto found = _wrappers.find(key);
    return found == _wrappers.end() ? nullptr : found->second.get();
}

void TamselDebugCategoryToggles::LoadPreferences() {
    for (size_t row = 0; row < Switches.size(); ++row) {
        _shown[row] = TamselDebuggerPrefsManager::LoadFromPlayerPrefs(PrefsPrefix, Switches[row].storedName,
                                                                      Switches[row].onByDefault);
    }
}

void TamselDebugCategoryToggles::AddWrapper(std::string_view key) {
    DebugOptionSet* wrapper = Wrapper(key);
    // A switch may exist for a category without a set; its flag is still changed and stored.
    if (!wrapper) return;
    // A failure is logged and goes no further, so one bad set does not keep the categories after
    // it from being added.
    try {
        DebugConsole::Add(*wrapper);
    } catch (const std::exception&) {
        Log::Warning("Failed to add {} container: {}", DebugConsole::Name, key);
    }
}

void TamselDebugCategoryToggles::RemoveWrapper(std::string_view key) {
    DebugOptionSet* wrapper = Wrapper(key);
    if (!wrapper) return;
    try {
        DebugConsole::Remove(*wrapper);
    } catch (const std::exception&) {
        Log::Warning("Failed to remove {} container: {}", DebugConsole::Name, key);
    }
}

void TamselDebugCategoryDropdown::DeclareOptions(DebugOptions& options) {
    options.Switch(
        "ShowCategories", [this] { return _showCategories; }, [this](bool value) { SetShowCategories(value); });
}

void TamselDebugCategoryDropdown::SetShowCategories(bool value) {
    _showCategories = value;
    if (value) {
        // Right under the setting, rather than below every set that is shown.
        DebugConsole::Add(TamselDebugCategoryToggles::Instance(), this);
    } else {
        DebugConsole::Remove(TamselDebugCategoryToggles::Instance());
    }
}

}  // namespace vintral
