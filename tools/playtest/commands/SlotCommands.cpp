// Checks on the slot row that the board's plain view does not carry.

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/BobbinRopeControl.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "playtest/Command.h"

using namespace vintral;

namespace playtest {
namespace {

// The order of the tests decides the answer: a row whose failure effect has started reads as
// "failing" even if the FailedInvokeControl call is still pending.
std::string RowState() {
    const Ref<SlotManager> row = SlotManager::Instance();
    if (!row) return "absent";
    if (row->GetIsFailureEffectStarted()) return "failing";
    return row->IsCallPending(&SlotManager::FailedInvokeControl) ? "blocked" : "playing";
}

// An unknown state word is not rejected as such: it equals no answer of RowState, so it ends as a
// mismatch. The message reads the row afresh.
void CheckRow(Playtest& play, const std::string& expected, double patience) {
    if (!play.TryUntil([&] { return RowState() == expected; }, patience)) Fail("the row is {}", RowState());
}

const Command expectRow("expect row", [](Playtest& play, Args& args) { CheckRow(play, args.Word(), 0); });
const Command untilRow("until row",
                       [](Playtest& play, Args& args) { CheckRow(play, args.Word(), Playtest::DefaultPatience); });

// Takes the slot's index, from 0, then the count: `expect windings 0 3` wants three windings shown
// in the first slot. A missing or empty slot fails before the count is read.
const Command expectWindings("expect windings", [](Playtest&, Args& args) {
    const int index = args.Int();
    const Ref<SlotManager> row = SlotManager::Instance();
    if (!row || !HasIndex(row->GetSlots(), index)) Fail("there is no slot {}", index);
    const Ref<BobbinParent> bobbin = row->GetSlots()[index]->GetBobbinParent();
    if (!bobbin) Fail("slot {} is empty", index);
    const int shown = bobbin->GetBobbinModel()->GetBobbinRopeControl()->ShownWindingCount();
    if (shown != args.Int()) Fail("found {}", shown);
});

// Compared with a tolerance, as the script's decimal number is narrowed to float.
const Command expectSpeed("expect speed", [](Playtest&, Args& args) {
    if (!Approximately(Time::Scale(), static_cast<float>(args.Number()))) Fail("found {}", Time::Scale());
});

}  // namespace
}  // namespace playtest
