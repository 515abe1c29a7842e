// What a row does as a part of a hidden, rainbow or layered block.

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/markers/LayeredFabricParent.h"
#include "game/mechanics/markers/QuestionMark.h"
#include "game/mechanics/markers/RainbowFabricParent.h"

namespace vintral {
namespace {

constexpr float LayerHeight = 0.01f;
constexpr Vec3 LayerLabelOffset{0.346f, 0.01f, 0.057f};

/// The fullest bobbin that can still take knots; one in a revive slot only when there is no other.
Ref<BobbinParent> FindRainbowTarget() {
    // The first match in the order of GetSlotsInTurn wins, so that order alone decides which
    // bobbin is preferred. The result is null when each bobbin is half or full.
    for (const Ref<Slot>& slot : SlotManager::Instance()->GetSlotsInTurn()) {
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        if (bobbin && !bobbin->GetIsHalfBobbin() && !KnotsParent::ActiveBobbinIdControl(bobbin)) return bobbin;
    }
    return nullptr;
}

}  // namespace

void KnotsParent::SetQuestionMark(Ref<QuestionMark> questionMark) {
    AddUnique(_questionMarks, questionMark);
    questionMark->SetKnotsParent(this);
    // The first mark given stays the row's mark; with A and then B, A is kept and B is switched
    // off.
    _questionMark = _questionMarks.front();
    if (questionMark != _questionMark) questionMark->node.SetActive(false);
}

void KnotsParent::QuestionMarkControl() {
    // The flag is set before the mark is looked at, so the first call uses up the only chance,
    // even in a row without a mark.
    if (std::exchange(_notAgainQuestionMarkControl, true) || !_questionMark) return;
    _questionMark->Close();
    _questionMark->RemoveQuestionMark();
}

void KnotsParent::SetRainbowFabric(Ref<RainbowFabricParent> rainbowFabricParent, RowList knotsParents,
                                   bool useQuestionKnotStyle) {
    _rainbowFabricParent = rainbowFabricParent;
    _rainbowFabricParents = std::move(knotsParents);
    // Each row of the block gets the flag, but only the row that starts it holds the cover, which
    // is how OpenRainbowFabric tells them apart.
    for (const Ref<KnotsParent>& row : _rainbowFabricParents) row->isRainbowFabric = true;
    if (_questionMark && !useQuestionKnotStyle) _questionMark->Close();
}

void KnotsParent::OpenRainbowFabric() {
    if (!_rainbowFabricParent) return;

    // Only the first knot of each row is tested, so each row of the block must have one.
    const bool untouched = std::ranges::all_of(
        _rainbowFabricParents, [](const Ref<KnotsParent>& row) { return row->GetKnots().at(0)->GetIsAvailable(); });
    // Recolouring needs a bobbin, an untouched block and the consent of KnotManager; if one is
    // lacking, the block keeps its colours. The cover is closed either way.
    if (const Ref<BobbinParent> target = FindRainbowTarget(); target && untouched) {
        const int bobbinId = target->GetBobbinId();
        // Asked once for the whole block and before any knot changes, as the old colour is read
        // from a knot that the loop may overwrite. For a block of id 3 and a bobbin of id 5, it is
        // asked to turn 3 into 5.
        if (KnotManager::Instance()->InstanceChangeKnotIdForRainbowFabric(_knots.at(0)->GetKnotId(), bobbinId)) {
            for (const Ref<KnotsParent>& row : _rainbowFabricParents) row->SetColorForRainbowFabric(bobbinId);
        }
    }
    _rainbowFabricParent->Close();
    for (const Ref<KnotsParent>& row : _rainbowFabricParents) row->isRainbowFabric = false;
}

void KnotsParent::SetColorForRainbowFabric(int bobbinId) {
    for (const Ref<Knot>& knot : GetKnots()) knot->ChangeIdAndMaterial(bobbinId, false);
}

bool KnotsParent::ActiveBobbinIdControl(Ref<BobbinParent> bobbinParent) {
    // True means that the bobbin is full, so FindRainbowTarget passes over it.
    return bobbinParent->GetBobbinModel()->GetAreAllRopesFull();
}

void KnotsParent::SetLayeredFabric(RowList knotsParents, int layerCount, Ref<KnotHandler> knotHandler) {
    _layeredFabricParents = std::move(knotsParents);
    _knotHandler = knotHandler;
    const Ref<Knot> firstKnot = GetKnots().at(0);
    // The block's first knot must already be in the handler's list. The index stays fixed while
    // the copies go in, so the layer added last ends up foremost.
    const int insertIndex = IndexOf(knotHandler->GetKnots(), firstKnot);

    // Everything is laid in the opposite of the taking order, since each knot goes in ahead of the one before it.
    std::ranges::reverse(_layeredFabricParents);
    NextLayeredFabricParentControl below;
    for (int layer = 0; layer < layerCount; ++layer) {
        for (int i = 0; i < Count(_layeredFabricParents); ++i) {
            const Ref<KnotsParent> copy = _layeredFabricParents[i]->CopyAsLayer(layer);
            // The copies hang below the row that starts the block, so they move and hide with it.
            copy->node.SetParent(node);
            KnotList knots = copy->GetKnots();
            // The list is reversed, so this is the block's last row. Its first knot goes in before
            // the rest of its layer and thus comes last in the list, which makes it the one to
            // carry the layer's label and the link to the label below. Layer 0 has no label below,
            // so its link is null. Labels start at 2: two layers get 2 and 3.
            if (i == 0) {
                const NextLayeredFabricParentControl top{knots.at(0), copy->AddLayerLabel(layer + 2)};
                top.knot->SetLayeredParent(top.layeredFabricParent);
                top.knot->SetNextLayeredParent(below.layeredFabricParent);
                if (below.knot) below.layeredFabricParent->node.SetActive(false);
                below = top;
            }
            // Makes the order run to and fro. With five columns, the row at i = 0 reads 4 3 2 1 0
            // in the handler's list, and the row at i = 1, ahead of it, reads 0 1 2 3 4. Only the
            // local list is turned round; the copy keeps its column order.
            if (i % 2 == 1) std::ranges::reverse(knots);
            for (const Ref<Knot>& knot : knots) {
                knot->Init(firstKnot->GetKnotId(), knotHandler);
                knotHandler->AddKnotWithInsert(insertIndex, knot);
            }
        }
    }
}

Ref<KnotsParent> KnotsParent::CopyAsLayer(int layer) {
    const Ref<KnotsParent> copy = _knotHandler->CreateRow();
    copy->node.name = fmt::format("LayeredFabric {}", layer);
    // Layer 0 lies at 0.01 and layer 1 at 0.02, so a copy never shares the height 0.
    copy->node.SetLocalPosition({node.LocalPosition().x, LayerHeight * float(layer + 1), node.LocalPosition().z});
    copy->SetIsLayeredFabric(true);
    // Reads _knots directly, so the row's knots must have been added or gathered by GetKnots
    // beforehand.
    for (int column = 0; column < Count(_knots); ++column) {
        _knotHandler->CreateKnot(*copy, column, _knots[column]->node.LocalPosition().z);
    }
    return copy;
}

Ref<LayeredFabricParent> KnotsParent::AddLayerLabel(int number) {
    const Ref<LayeredFabricParent> label = PoolManager::Instance()->GetLayeredFabricParent();
    Attach(label->node, LayerLabelOffset);
    label->SetText(number);
    return label;
}

}  // namespace vintral
