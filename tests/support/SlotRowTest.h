#pragma once

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "support/BoardTest.h"

/// A board of one row of bobbins, below a fabric of colour 0.
class SlotRowTest : public BoardTest {
protected:
    /// `more` is further members of the grid record, each after a comma.
    void BuildRow(const std::vector<int>& colors, std::string_view more = {}) {
        BuildGrid(fmt::format(R"("gridWidth":{},"gridHeight":1,"bobbinIds":[{}],"p":{{"x":0,"y":0,"z":-5.35}}{})",
                              colors.size(), fmt::join(colors, ","), more));
    }

    /// Sends the cell's bobbin into a slot and lets it land.
    engine::Ref<vintral::BobbinParent> Send(int cell) {
        const auto bobbin = Cell(cell).GetBobbinParent();
        vintral::GridManager::Instance()->OnGridTapped(Cell(cell), true, false, false);
        Wait(0.3);
        return bobbin;
    }

    static vintral::SlotManager& Row() { return *vintral::SlotManager::Instance(); }

    /// The colour in each place, "." for none; a revive slot's is in brackets.
    static std::string Places() {
        std::string text;
        for (const auto& slot : Row().GetSlots()) {
            const auto bobbin = slot->GetBobbinParent();
            const std::string color = bobbin ? std::to_string(bobbin->GetBobbinId()) : ".";
            text += slot->GetIsReviveSlot() ? "(" + color + ")" : color;
        }
        return text;
    }
};
