#include "app/setup/Launch.h"
#include "engine/store/Store.h"
#include "engine/ui/Toggle.h"
#include "game/board/slots/SlotManager.h"
#include "game/devtools/footage/CreativeGameSettings.h"
#include "game/devtools/footage/CreativeManager.h"
#include "game/foundation/slots/FootageHooks.h"
#include "game/menus/UserInterface.h"
#include "support/JoinsTest.h"

using namespace vintral;

namespace {

constexpr int MostSteps = 900;

constexpr std::string_view FootageTables[] = {"FootageBobbinTapped", "FootageRopeSettings", "FootageToolsOpened",
                                              "FootageLevelShown"};

/// The overlay exists in the footage build alone, and takes every place that the game offers that build's tools.
using FootageBuildTest = JoinsTest;

TEST_F(FootageBuildTest, AnOrdinaryBuildHasNoOverlayAndTheFootageBuildJoinsEveryPlace) {
    EXPECT_FALSE(CreativeManager::Instance());
    for (const std::string_view table : FootageTables) EXPECT_TRUE(JoinedOf(table, "CreativeManager").empty()) << table;

    Restart();
    LaunchOptions footage;
    footage.footage = true;
    Launch(footage);
    for (int step = 0; step < MostSteps && !CreativeManager::Instance(); ++step) Step();
    ASSERT_TRUE(CreativeManager::Instance());
    for (const std::string_view table : FootageTables) {
        EXPECT_EQ(JoinedOf(table, "CreativeManager"), Rows{"CreativeManager"}) << table;
    }
}

TEST_F(FootageBuildTest, ASlotSwitchedOffIsTakenOutOfTheRowOnce) {
    Restart();
    LaunchOptions footage;
    footage.footage = true;
    Launch(footage);
    for (int step = 0; step < MostSteps && !CreativeManager::Instance(); ++step) Step();
    ASSERT_TRUE(CreativeManager::Instance());
    Wait(3);
    // The panel wires its switches when it first shows.
    CreativeManager::Instance()->OpenGameSettings();
    Step(2);
    CreativeGameSettings& panel = *CreativeManager::Instance()->creativeGameSettings;
    SlotManager& row = *SlotManager::Instance();
    ASSERT_EQ(row.GetSlotsCount(), 7);

    // Every switch is read again at each change: the third, off already, must not be taken out again.
    panel.toggles[2]->SetOn(false);
    panel.toggles[4]->SetOn(false);
    EXPECT_EQ(row.GetSlotsCount(), 5);
    EXPECT_EQ(row.GetSlots().size(), 5u);
    EXPECT_EQ(engine::Store::GetIntList("SlotsCount"), (std::vector{1, 1, 0, 1, 0, 1, 1}));
    panel.toggles[2]->SetOn(true);
    EXPECT_EQ(row.GetSlotsCount(), 6);
    EXPECT_EQ(row.GetSlots().at(2), panel.slots.at(2));
}

}  // namespace
