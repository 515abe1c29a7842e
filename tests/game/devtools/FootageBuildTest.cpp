#include "app/setup/Launch.h"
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

}  // namespace
