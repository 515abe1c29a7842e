/*
 * Starts the game as the footage build and checks the tools that only this build has: the joined
 * hooks, the slot switches, the crosses over blocked bobbins and the recording hand. Every test
 * begins in an ordinary build and calls LaunchFootage, which restarts the game and waits for the
 * CreativeManager. The panels are reached through that manager, which is replaced when a level is
 * reloaded, so it has to be fetched again afterwards.
 */
#include "app/setup/Launch.h"
#include "engine/store/Store.h"
#include "engine/ui/Toggle.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/devtools/footage/CreativeGameSettings.h"
#include "game/devtools/footage/CreativeManager.h"
#include "game/devtools/footage/CreativeRopeSettings.h"
#include "game/devtools/footage/XIconCreative.h"
#include "game/foundation/slots/FootageHooks.h"
#include "game/menus/UserInterface.h"
#include "game/menus/tutorial/FingerPointer.h"
#include "support/JoinsTest.h"

using namespace vintral;

namespace {

// Bounds each wait for a manager, so that a launch or reload that never gets there fails instead
// of hanging.
constexpr int MostSteps = 900;

constexpr std::string_view FootageTables[] = {"FootageBobbinTapped", "FootageRopeSettings", "FootageToolsOpened",
                                              "FootageLevelShown"};

/// The overlay exists in the footage build alone, and takes every place that the game offers that build's tools.
class FootageBuildTest : public JoinsTest {
protected:
    /// Starts the footage build afresh, up to its first level.
    void LaunchFootage() {
        Restart();
        LaunchOptions footage;
        footage.footage = true;
        Launch(footage);
        for (int step = 0; step < MostSteps && !CreativeManager::Instance(); ++step) Step();
        // The loop also ends when its steps run out, and this tells the two endings apart.
        ASSERT_TRUE(CreativeManager::Instance());
        Wait(3);
    }
};

TEST_F(FootageBuildTest, AnOrdinaryBuildHasNoOverlayAndTheFootageBuildJoinsEveryPlace) {
    EXPECT_FALSE(CreativeManager::Instance());
    for (const std::string_view table : FootageTables) EXPECT_TRUE(JoinedOf(table, "CreativeManager").empty()) << table;

    LaunchFootage();
    for (const std::string_view table : FootageTables) {
        // Exactly one row is expected, so joining a table twice would fail as well as not joining
        // it.
        EXPECT_EQ(JoinedOf(table, "CreativeManager"), Rows{"CreativeManager"}) << table;
    }
}

TEST_F(FootageBuildTest, ASlotSwitchedOffIsTakenOutOfTheRowOnce) {
    LaunchFootage();
    // The panel wires its switches when it first shows.
    CreativeManager::Instance()->OpenGameSettings();
    Step(2);
    CreativeGameSettings& panel = *CreativeManager::Instance()->creativeGameSettings;
    SlotManager& row = *SlotManager::Instance();
    ASSERT_EQ(row.GetSlotsCount(), 7);

    // Every switch is read again at each change: the third, off already, must not be taken out again.
    panel.toggles[2]->SetOn(false);
    panel.toggles[4]->SetOn(false);
    // 7 - 2 = 5. Had the third been taken out again when the fifth changed, it would be 4.
    EXPECT_EQ(row.GetSlotsCount(), 5);
    EXPECT_EQ(row.GetSlots().size(), 5u);
    // One flag for each slot, in slot order: the zeros stand at indices 2 and 4, the two switched
    // off.
    EXPECT_EQ(engine::Store::GetIntList("SlotsCount"), (std::vector{1, 1, 0, 1, 0, 1, 1}));
    panel.toggles[2]->SetOn(true);
    EXPECT_EQ(row.GetSlotsCount(), 6);
    // The slot returns to its old place between its neighbours, not to the end of the row.
    EXPECT_EQ(row.GetSlots().at(2), panel.slots.at(2));
}

TEST_F(FootageBuildTest, EachTapOnABlockedBobbinHasACrossThatClosesByItself) {
    LaunchFootage();
    const Ref<GridCell> cell = GridManager::Instance()->GetAllGridCells().at(0);
    BobbinParent& bobbin = *cell->GetBobbinParent();
    const auto shown = [&] {
        int count = 0;
        for (const Ref<XIconCreative>& cross : bobbin.node.Parent()->GetAllInChildren<XIconCreative>()) {
            // Only active crosses count, so one that has closed but still hangs under the parent
            // is left out.
            count += cross->node.IsActive() ? 1 : 0;
        }
        return count;
    };
    CreativeManager::Instance()->XTapIconShow(bobbin);
    Wait(0.3);
    CreativeManager::Instance()->XTapIconShow(bobbin);
    // The crosses open 0.3 s apart. At 0.9 s the first is gone while the second, 0.6 s old, still
    // shows, and at 1.3 s both are gone. So a cross lasts between 0.6 and 0.9 s, each on its own
    // clock.
    EXPECT_EQ(shown(), 2);
    Wait(0.6);
    EXPECT_EQ(shown(), 1);
    Wait(0.4);
    EXPECT_EQ(shown(), 0);
}

TEST_F(FootageBuildTest, TheHandForRecordingsShowsAsItsSwitchWasLeftAtEveryLevel) {
    LaunchFootage();
    // The pointer is looked up at each call, since a reload replaces the one found before.
    const auto isHandShown = [] { return Scenes::Find<FingerPointer>()->node.Find("finger")->IsActive(); };
    EXPECT_FALSE(isHandShown());

    CreativeManager::Instance()->OpenGameSettings();
    Step(2);
    const auto reload = [this] {
        const Ref<CreativeManager> before = CreativeManager::Instance();
        before->creativeRopeSettings->RestartLevel();
        // The wait is for a different manager, as asking only for one to exist could succeed at
        // once with the old one.
        for (int step = 0; step < MostSteps && CreativeManager::Instance().Get() == before.Get(); ++step) Step();
        ASSERT_TRUE(CreativeManager::Instance());
        Wait(3);
    };
    CreativeManager::Instance()->creativeGameSettings->fingerToogle->SetOn(true);
    EXPECT_TRUE(isHandShown());
    reload();
    EXPECT_TRUE(isHandShown());
    // The panel hasn't been opened since the reload, yet its switch already agrees with the stored
    // choice.
    EXPECT_TRUE(CreativeManager::Instance()->creativeGameSettings->fingerToogle->IsOn());

    // The reload made a new panel, which has to be shown once before its switches do anything.
    CreativeManager::Instance()->OpenGameSettings();
    Step(2);
    CreativeManager::Instance()->creativeGameSettings->fingerToogle->SetOn(false);
    EXPECT_FALSE(isHandShown());
    reload();
    EXPECT_FALSE(isHandShown());
}

}  // namespace
