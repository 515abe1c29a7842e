#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The sixteen switches of the developer menu, one per feature: each shows or hides that feature's option set, and
/// is kept on the device, so that a tester finds the same sets after a relaunch.
class TamselDebugCategoryToggles final : public DebugContainer {
public:
    static constexpr std::string_view PrefsPrefix = "DebuggerCategoryPrefs_";
    static constexpr std::string_view Category = "_Debug Categories";

    struct CategorySwitch {
        std::string_view key;
        std::string_view property;
        /// What the switch is stored under; the offers' category is stored under another name than its key.
        std::string_view storedName;
        bool onByDefault;
    };
    static constexpr std::array<CategorySwitch, 16> Switches{{
        {"Generic", "ShowGeneric", "Generic", true},
        {"Migration", "ShowMigration", "Migration"},
        {"Life", "ShowLife", "Life"},
        {"Inventory", "ShowInventory", "Inventory"},
        {"Battle Pass", "ShowBattlePass", "Battle Pass"},
        {"Magic Needle", "ShowMagicNeedle", "Magic Needle"},
        {"Dozeru Riva", "ShowBobbinRace", "Dozeru Riva"},
        {"T/S Offer", "ShowTimedOffer", "Timed Offer"},
        {"Server Time", "ShowServerTime", "Server Time"},
        {"Segmentation", "ShowSegmentation", "Segmentation"},
        {"Player Stats", "ShowPlayerStats", "Player Stats"},
        {"Rope Race", "ShowRopeRace", "Rope Race"},
        {"Free Booster", "ShowFreeBooster", "Free Booster"},
        {"League", "ShowLeague", "League"},
        {"Collection", "ShowCollection", "Collection"},
        {"Daily Puzzle", "ShowDailyPuzzle", "Daily Puzzle"},
    }};

    static TamselDebugCategoryToggles& Instance();

    std::string DefaultCategory() const override { return std::string(Category); }
    void DeclareOptions(DebugOptions& options) override;

    /// Reads the stored switches and shows the set of every category that is on. Not an option of the console.
    void InitializeDefaultContainers();

    bool IsShown(std::string_view key) const;
    /// Always adds or removes, even when the value is the one it had, and stores it.
    void SetShown(std::string_view key, bool value);
    /// The set of a category that some feature has filled; null for the others.
    DebugOptionSet* Wrapper(std::string_view key) const;

    TamselDebugCategoryToggles();

private:
    void LoadPreferences();
    void AddWrapper(std::string_view key);
    void RemoveWrapper(std::string_view key);

    std::map<std::string, std::unique_ptr<DebugOptionSet>, std::less<>> _wrappers;
    std::array<bool, Switches.size()> _shown{};
};

/// The menu's one setting: whether the category switches are in the console. It starts off in every process.
class TamselDebugCategoryDropdown final : public DebugContainer {
public:
    static TamselDebugCategoryDropdown& Instance();

    std::string DefaultCategory() const override { return "__Settings"; }
    void DeclareOptions(DebugOptions& options) override;

    bool ShowCategories() const { return _showCategories; }
    void SetShowCategories(bool value);

private:
    bool _showCategories = false;
};

}  // namespace vintral
