/*
 * Checks which option sets the debug console shows, how their switches are kept in the store, and
 * what the options do when the game's features are absent. The fixture loads an empty scene, so no
 * feature's manager is set up. InitializeDefaultContainers turns the stored switches into sets in
 * the console, SetShown changes and stores a switch, and the tests look at the result through
 * Shown or press the options themselves.
 */
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "game/Game.h"
#include "game/devtools/TamselDebugCategoryToggles.h"
#include "game/devtools/sets/CoreOptionSets.h"
#include "game/events/watchparty/TamselWatchPartyWrapper.h"
#include "game/foundation/debug/DebugConsole.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/order/LevelLoopManager.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

class DeveloperMenuTest : public AppTest {
protected:
    DeveloperMenuTest() {
        Scenes::Register("scene", [](Node&) {});
        Scenes::Load(0);
        Step();
    }

    /// What a restart and a reload load.
    static void RegisterTheLoadingAndGameScenes() {
        Scenes::Register("loading", [](Node&) {});
        Scenes::Register("game", [](Node&) {});
    }

    static void Press(DebugContainer& set, std::string_view name) {
        for (const DebugOption& option : set.Options()) {
            if (option.name == name) return option.press();
        }
        // This is reached only when no name matched, since a match returns from the loop. It ends
        // this helper alone: the calling test records the failure and goes on.
        FAIL() << "no option " << name;
    }

    // A key without a wrapper also reads as not shown, so a false result alone doesn't prove that
    // the category exists.
    static bool Shown(std::string_view key) {
        DebugOptionSet* set = TamselDebugCategoryToggles::Instance().Wrapper(key);
        return set && DebugConsole::Contains(*set);
    }
};

TEST_F(DeveloperMenuTest, AFreshDeviceShowsOnlyTheGenericSet) {
    TamselDebugCategoryToggles::Instance().InitializeDefaultContainers();
    EXPECT_TRUE(Shown("Generic"));
    for (const auto& category : TamselDebugCategoryToggles::Switches) {
        // Generic is the one category that shows with nothing stored, so it is left out of this
        // check.
        if (category.key != "Generic") {
            EXPECT_FALSE(Shown(category.key)) << category.key;
        }
    }
}

TEST_F(DeveloperMenuTest, ASwitchIsKeptAcrossARelaunchUnderItsStoredName) {
    TamselDebugCategoryToggles::Instance().SetShown("T/S Offer", true);
    TamselDebugCategoryToggles::Instance().SetShown("Generic", false);
    // The key given to the code and the name in the store differ here: "T/S Offer" is kept as
    // "Timed Offer". Changing the stored name would lose the choice already saved on a device.
    EXPECT_EQ(engine::Store::GetInt("DebuggerCategoryPrefs_Timed Offer"), 1);
    // The fallback of -1 tells a stored 0 from a missing entry. Generic needs that stored 0,
    // because a missing one means shown.
    EXPECT_EQ(engine::Store::GetInt("DebuggerCategoryPrefs_Generic", -1), 0);
    EXPECT_FALSE(Shown("Generic"));

    Step();
    Restart();
    // The relaunched app gets its scene again, as the constructor did for the first run, before
    // the sets are put together from the store.
    Scenes::Register("scene", [](Node&) {});
    Scenes::Load(0);
    Step();
    TamselDebugCategoryToggles::Instance().InitializeDefaultContainers();
    EXPECT_TRUE(Shown("T/S Offer"));
    EXPECT_FALSE(Shown("Generic"));
    EXPECT_FALSE(TamselDebugCategoryDropdown::Instance().ShowCategories());
}

TEST_F(DeveloperMenuTest, OnlyAStoredOneCountsAsOn) {
    // 2 is neither zero nor one: a test for non-zero would wrongly show this set.
    engine::Store::SetInt("DebuggerCategoryPrefs_Life", 2);
    engine::Store::SetInt("DebuggerCategoryPrefs_Migration", 1);
    TamselDebugCategoryToggles::Instance().InitializeDefaultContainers();
    EXPECT_FALSE(Shown("Life"));
    EXPECT_TRUE(Shown("Migration"));
}

TEST_F(DeveloperMenuTest, TheCategorySwitchesComeRightUnderTheSetting) {
    DebugConsole::Add(TamselDebugCategoryDropdown::Instance());
    TamselDebugCategoryToggles::Instance().InitializeDefaultContainers();
    TamselDebugCategoryDropdown::Instance().SetShowCategories(true);
    const std::vector<DebugContainer*> shown = DebugConsole::Containers();
    // The three are the setting, its switches and the Generic set. Generic went in before the
    // switches did, so finding them at index 1 shows that they are inserted after the setting, not
    // added at the end.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], &TamselDebugCategoryToggles::Instance());
    TamselDebugCategoryDropdown::Instance().SetShowCategories(false);
    EXPECT_FALSE(DebugConsole::Contains(TamselDebugCategoryToggles::Instance()));
}

TEST_F(DeveloperMenuTest, ClearingTheMigrationVersionReadsAsItsDefault) {
    PlayerData::MigrationVersion.Set("3.1.0");
    TamselMigrationWrapper::ClearMigrationVersion();
    // The entry is removed, not overwritten with the default, so the value read next is the
    // fallback.
    EXPECT_FALSE(engine::Store::Has(PlayerData::MigrationVersion.key));
    EXPECT_EQ(PlayerData::MigrationVersion.Get(), "0.0.0");
}

TEST_F(DeveloperMenuTest, AmountsBelowZeroAreRaisedAndTheFieldShowsIt) {
    for (const auto& [typed, used] : std::vector<std::pair<int, int>>{{-50, 0}, {0, 0}, {7, 7}}) {
        int field = typed;
        // The field is passed by reference: -50 gives back 0 and also leaves 0 in the field.
        EXPECT_EQ(RaisedToZero(field), used);
        EXPECT_EQ(field, used);
    }
}

// The console is in front of every scene, the daily puzzle's and the start-up's too, where the features' managers
// are not: there every option does nothing rather than fault.
TEST_F(DeveloperMenuTest, EveryOptionDoesNothingWhereItsFeatureIsAbsent) {
    // Both scenes are registered before any button is pressed, because some buttons load them.
    RegisterTheLoadingAndGameScenes();
    std::vector<DebugContainer*> sets;
    for (const auto& category : TamselDebugCategoryToggles::Switches) {
        sets.push_back(TamselDebugCategoryToggles::Instance().Wrapper(category.key));
        ASSERT_TRUE(sets.back()) << category.key;
    }
    // This set has no entry among the switches, so it is added by hand.
    TamselWatchPartyWrapper watchParty;
    sets.push_back(&watchParty);
    for (DebugContainer* set : sets) {
        for (const DebugOption& option : set->Options()) {
            if (option.kind != DebugOption::Kind::Button) continue;
            EXPECT_NO_THROW(option.press()) << set->DefaultCategory() << " " << option.name;
            // The step runs whatever the button put off until the next frame, so a fault there is
            // caught too.
            Step();
        }
    }
}

TEST_F(DeveloperMenuTest, ALevelJumpWithoutTheLevelListsLeavesTheSaveAlone) {
    RegisterTheLoadingAndGameScenes();
    PlayerData::Level.Set(39);
    LevelLoopManager::SavePlayedRemoteLevelIds({1, 2, 3});
    TamselGenericWrapper generic;
    // The jumps go below the saved level, to it, just above it and far above it. None may touch
    // the level or the list of played ids.
    for (int number : {30, 39, 40, 50}) {
        generic.InputValue = number;
        Press(generic, "SetLevel");
        Step();
        EXPECT_EQ(PlayerData::Level.Get(), 39) << number;
        EXPECT_EQ(LevelLoopManager::LoadPlayedRemoteLevelIds(), (LevelLoopManager::Ids{1, 2, 3})) << number;
    }
}

}  // namespace
