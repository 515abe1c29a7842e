#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "game/Game.h"
#include "game/devtools/TamselDebugCategoryToggles.h"
#include "game/devtools/sets/CoreOptionSets.h"
#include "game/foundation/debug/DebugConsole.h"
#include "game/foundation/save/PlayerData.h"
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

    static bool Shown(std::string_view key) {
        DebugOptionSet* set = TamselDebugCategoryToggles::Instance().Wrapper(key);
        return set && DebugConsole::Contains(*set);
    }
};

TEST_F(DeveloperMenuTest, AFreshDeviceShowsOnlyTheGenericSet) {
    TamselDebugCategoryToggles::Instance().InitializeDefaultContainers();
    EXPECT_TRUE(Shown("Generic"));
    for (const auto& category : TamselDebugCategoryToggles::Switches) {
        if (category.key != "Generic") {
            EXPECT_FALSE(Shown(category.key)) << category.key;
        }
    }
}

TEST_F(DeveloperMenuTest, ASwitchIsKeptAcrossARelaunchUnderItsStoredName) {
    TamselDebugCategoryToggles::Instance().SetShown("T/S Offer", true);
    TamselDebugCategoryToggles::Instance().SetShown("Generic", false);
    EXPECT_EQ(engine::Store::GetInt("DebuggerCategoryPrefs_Timed Offer"), 1);
    EXPECT_EQ(engine::Store::GetInt("DebuggerCategoryPrefs_Generic", -1), 0);
    EXPECT_FALSE(Shown("Generic"));

    Step();
    Restart();
    Scenes::Register("scene", [](Node&) {});
    Scenes::Load(0);
    Step();
    TamselDebugCategoryToggles::Instance().InitializeDefaultContainers();
    EXPECT_TRUE(Shown("T/S Offer"));
    EXPECT_FALSE(Shown("Generic"));
    EXPECT_FALSE(TamselDebugCategoryDropdown::Instance().ShowCategories());
}

TEST_F(DeveloperMenuTest, OnlyAStoredOneCountsAsOn) {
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
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], &TamselDebugCategoryToggles::Instance());
    TamselDebugCategoryDropdown::Instance().SetShowCategories(false);
    EXPECT_FALSE(DebugConsole::Contains(TamselDebugCategoryToggles::Instance()));
}

TEST_F(DeveloperMenuTest, ClearingTheMigrationVersionReadsAsItsDefault) {
    PlayerData::MigrationVersion.Set("3.1.0");
    TamselMigrationWrapper::ClearMigrationVersion();
    EXPECT_FALSE(engine::Store::Has(PlayerData::MigrationVersion.key));
    EXPECT_EQ(PlayerData::MigrationVersion.Get(), "0.0.0");
}

TEST_F(DeveloperMenuTest, AmountsBelowZeroAreRaisedAndTheFieldShowsIt) {
    for (const auto& [typed, used] : std::vector<std::pair<int, int>>{{-50, 0}, {0, 0}, {7, 7}}) {
        int field = typed;
        EXPECT_EQ(RaisedToZero(field), used);
        EXPECT_EQ(field, used);
    }
}

}  // namespace
