#pragma once

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "support/BoardTest.h"

namespace vintral {

/// A board with no grid, on which a test lays out fabrics of its own.
class FabricTest : public BoardTest {
protected:
    /// Colours with their counts, in taking order.
    using Runs = std::vector<std::pair<int, int>>;

    /// To the right of those before it, and started.
    KnotHandler& AddFabric(const Runs& runs, const std::function<void(KnotHandlerData&)>& edit = {}) {
        KnotHandlerData& stored = Node::Create("record").Add<KnotHandlerData>();
        for (const auto& [color, count] : runs) stored.knotIds.insert(stored.knotIds.end(), count, color);
        stored.gridWidth = 5;
        stored.gridHeight = Count(stored.knotIds) / 5;
        stored.p = {1.1f * float(Count(KnotManager::Instance()->GetKnotHandlers())), 0, 3.5f};
        if (edit) edit(stored);

        KnotHandler& fabric = *KnotHandler::Build(Scenes::Root());
        fabric.GetData()->Apply(stored);
        Step();
        fabric.KnotsParentDataControl();
        return fabric;
    }

    /// A bobbin that can be filled through the first slot, but is offered no knots unasked.
    static Ref<BobbinParent> SeatBobbin(int color) {
        const Ref<BobbinParent> bobbin = BobbinParent::Build(Scenes::Root());
        const Ref<Slot> slot = SlotManager::Instance()->GetSlot(color);
        bobbin->node.SetActive(true);
        bobbin->SetIdAndMaterial(color, false);
        bobbin->SetTargetSlot(slot);
        bobbin->SetIsAvailable(true);
        bobbin->GetBobbinModel()->Init(bobbin, slot);
        return bobbin;
    }

    static Runs RunsOf(const KnotHandler& fabric) {
        Runs runs;
        for (const Ref<Knot>& knot : fabric.GetKnots()) {
            if (runs.empty() || runs.back().first != knot->GetKnotId()) runs.emplace_back(knot->GetKnotId(), 0);
            ++runs.back().second;
        }
        return runs;
    }
};

}  // namespace vintral
