/*
 * Builds the two rows of slots, the main one and the revive one, with one shared helper so that
 * both have the same spacing. The main row enters its slots in the manager's list as it creates
 * them, while the revive row only adds child nodes.
 */
#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"

namespace vintral::DailyPuzzleSystem {
namespace {

/// Six places of a row, whichever count the configuration asks for: the manager hides what it does not use.
constexpr int BuiltSlots = 6;
constexpr float Pitch = 1.1f;

using SlotName = std::string (*)(int index);

std::vector<Ref<DailySlot>> AddRow(Node& row, SlotName name, int columnCount, float cellSpacing, float z) {
    std::vector<Ref<DailySlot>> slots;
    for (int index = 0; index < columnCount; ++index) {
        const Ref<DailySlot> slot = DailySlot::Build(row, name(index));
        // Centres the row on its parent. Six slots at a pitch of 1.1 run from x = -2.75 to 2.75; a
        // single slot sits at 0.
        slot->node.SetLocalPosition({float(index) * cellSpacing - float(columnCount - 1) * cellSpacing * 0.5f, 0, z});
        slot->SetColumnIndex(index);
        slots.push_back(slot);
    }
    return slots;
}

}  // namespace

void DailySlotManager::CreateSlots(int columnCount, float cellSpacing, float slotZOffset) {
    for (const Ref<DailySlot>& slot : AddRow(
             node, [](int index) { return fmt::format("DailySlot ({0})", index); }, columnCount, cellSpacing,
             slotZOffset))
        AddSlot(slot);
}

Ref<DailySlotManager> DailySlotManager::Build(Node& parent) {
    return Assemble<DailySlotManager>(parent, "DailySlotManager",
                                      [](DailySlotManager& row, Node&) { row.CreateSlots(BuiltSlots, Pitch, 0); });
}

// The column numbers given here, 0 to 5, do not last: DailyReviveManager collects the children
// when it awakes and numbers them from ColumnIndexBase.
Ref<DailyReviveManager> DailyReviveManager::Build(Node& parent) {
    return Assemble<DailyReviveManager>(parent, "DailyReviveManager", [](DailyReviveManager&, Node& root) {
        AddRow(
            root, [](int index) { return fmt::format("DailyReviveSlot ({0})", index); }, BuiltSlots, Pitch, 0);
    });
}

}  // namespace vintral::DailyPuzzleSystem
