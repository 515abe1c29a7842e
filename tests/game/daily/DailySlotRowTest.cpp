/*
 * Checks how the slot count sent by remote config shapes the daily puzzle's slot row and its
 * revive row. SendSlots stores the config first, then the managers are built on nodes of a test
 * scene and their counts, positions and free slots are read back.
 */
#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral::DailyPuzzleSystem {
namespace {

using DailySlotRowTest = AppTest;

// The text enters the JSON unquoted, so the caller picks its type: 5 is a number, while a value
// with its own quotes is a string.
void SendSlots(std::string_view slots) {
    OlvendSDK::RemoteConfig::GetInstance().variables["daily_puzzle_remote_config"] =
        fmt::format(R"({{"enabled": true, "maxSlotsCount": {}}})", slots);
}

TEST_F(DailySlotRowTest, WithFiveSlotsTheSixthIsHiddenTheRowStandsAtHalfAndTheReviveRowMoves) {
    SendSlots("5");
    Node& scene = Node::Create("scene");
    const Ref<DailySlotManager> row = DailySlotManager::Build(scene);
    Node& reviveNode = scene.AddChild("revive", {1, 0, -2});
    const Ref<DailyReviveManager> revive = DailyReviveManager::Build(reviveNode);
    EXPECT_EQ(row->SlotCount(), 5);
    // Children count from 0, so index 5 is the sixth slot: still there, but inactive.
    EXPECT_FALSE(row->node.Child(5).ActiveSelf());
    EXPECT_FLOAT_EQ(row->node.LocalPosition().x, 0.5f);
    EXPECT_EQ(revive->TotalCount(), 5);
    EXPECT_FLOAT_EQ(revive->node.LocalPosition().x, 0.5f);
    EXPECT_EQ(revive->GetFirstAvailableSlot()->ColumnIndex(), 100);

    // One in use is taken by nothing else, and comes back when it is let go.
    const Ref<DailySlot> first = revive->GetFirstAvailableSlot();
    revive->MarkSlotActivated(first);
    EXPECT_TRUE(first->node.ActiveSelf());
    EXPECT_EQ(revive->GetFirstAvailableSlot()->ColumnIndex(), 101);
    revive->DeactivateSlot(first);
    EXPECT_EQ(revive->GetFirstAvailableSlot(), first);
}

TEST_F(DailySlotRowTest, AnyOtherCountIsSix) {
    // Too many, none at all, and a string where a number belongs each give six.
    for (const std::string_view slots : {"7", "0", "\"five\""}) {
        SendSlots(slots);
        EXPECT_EQ(ResolveDailySlotCount(), 6) << slots;
    }
    SendSlots("5");
    EXPECT_EQ(ResolveDailySlotCount(), 5);
}

}  // namespace
}  // namespace vintral::DailyPuzzleSystem
