#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"

namespace vintral::DailyPuzzleSystem {
namespace {

/// Six places of a row, whichever count the configuration asks for: the manager hides what it does not use.
constexpr int BuiltSlots = 6;
constexpr float Pitch = 1.1f;

void AddRow(Node& row, std::string_view name) {
    for (int index = 0; index < BuiltSlots; ++index) {
        const Ref<DailySlot> slot = DailySlot::Build(row, fmt::format("{} ({})", name, index));
        slot->node.SetLocalPosition({(float(index) - float(BuiltSlots - 1) / 2) * Pitch, 0, 0});
        slot->SetColumnIndex(index);
    }
}

}  // namespace

Ref<DailySlotManager> DailySlotManager::Build(Node& parent) {
    return Assemble<DailySlotManager>(parent, "DailySlotManager",
                                      [](DailySlotManager&, Node& root) { AddRow(root, "DailySlot"); });
}

Ref<DailyReviveManager> DailyReviveManager::Build(Node& parent) {
    return Assemble<DailyReviveManager>(parent, "DailyReviveManager",
                                        [](DailyReviveManager&, Node& root) { AddRow(root, "DailyReviveSlot"); });
}

}  // namespace vintral::DailyPuzzleSystem
