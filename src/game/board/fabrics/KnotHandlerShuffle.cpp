/*
 * Trades the colour of the knots at the front for that of an equally large group further back.
 * Shuffle picks both groups, giving up with no colour changed when either falls short, then
 * exchanges all ids at once and starts two routines that repaint the knots one after another. The
 * knot list keeps its order throughout. Once the front group is repainted, SlotManager is called
 * to look at the bobbins again.
 */
#include "engine/core/Random.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/mechanics/garage/GarageParent.h"

namespace vintral {
namespace {

constexpr float SecondsPerKnot = 0.01f;
/// Under the table, where a garage row's pulse cannot show through its box.
constexpr float SunkenY = -1;

// Shuffle has already set the id; passing it back in brings the material into line with it.
void Recolor(Knot& knot) {
    knot.ChangeIdAndMaterial(knot.GetKnotId(), knot.GetKnotsParent()->GetIsGarageMode());
    knot.ShuffleEffect();
}

}  // namespace

int KnotHandler::Shuffle(int targetId) {
    _frontKnotsGroup.clear();
    _targetKnotsGroup.clear();
    GetFrontKnotGroup(_frontKnotsGroup);
    if (_frontKnotsGroup.empty()) return 0;
    GetTargetKnotGroup(_frontKnotsGroup, Count(_frontKnotsGroup) >= KnotsParent::KnotsInBlock, targetId);
    if (_targetKnotsGroup.size() < _frontKnotsGroup.size()) return 0;

    const int frontId = _frontKnotsGroup.front()->GetKnotId();
    const int foundId = _targetKnotsGroup.front()->GetKnotId();
    if (frontId != foundId) KnotManager::Instance()->SetForceShuffleDifferentColor(true);
    // Only the look changes knot by knot: a rope or a second shuffle must never meet half of a swap.
    for (const Ref<Knot>& knot : _targetKnotsGroup) knot->SetKnotId(frontId);
    for (const Ref<Knot>& knot : _frontKnotsGroup) knot->SetKnotId(foundId);
    // The routines get copies, as the next Shuffle clears both member lists while they may still
    // be running.
    StartRoutine(RecolorTargetGroup(_targetKnotsGroup));
    StartRoutine(RecolorFrontGroup(_frontKnotsGroup));
    return 1;
}

void KnotHandler::GetFrontKnotGroup(KnotList& frontKnotsGroup) const {
    const int frontId = GetFirstKnotId();
    for (const Ref<Knot>& knot : _listOfAllKnots) {
        // A layered front row leaves the list empty, as does an empty fabric, and Shuffle then
        // returns 0.
        if (knot->GetKnotId() != frontId || knot->GetKnotsParent()->GetIsLayeredFabric()) return;
        frontKnotsGroup.push_back(knot);
        if (Count(frontKnotsGroup) == KnotsParent::KnotsInBlock) return;
    }
}

void KnotHandler::GetTargetKnotGroup(const KnotList& frontKnotsGroup, bool questionKnotIsFree, int targetId) {
    const int size = Count(frontKnotsGroup);
    // At least one full group must lie behind the front: groups of 9 need 18 knots.
    if (size == 0 || Count(_listOfAllKnots) < 2 * size) return;

    const int start = PickShuffleStart(size, frontKnotsGroup.front()->GetKnotId(), targetId);
    const int knotId = _listOfAllKnots[start]->GetKnotId();
    for (int i = start; i < start + size; ++i) {
        const Ref<Knot>& knot = _listOfAllKnots[i];
        const KnotsParent& row = *knot->GetKnotsParent();
        // Leaving early keeps a partial group, which Shuffle recognises by its size and refuses.
        if (knot->GetKnotId() != knotId || row.isRainbowFabric || row.GetIsLayeredFabric()) return;
        if (knot->GetIsQuestion() && !questionKnotIsFree) return;
        _targetKnotsGroup.push_back(knot);
    }
}

/// Where the group to swap with begins: a whole number of groups behind the front.
int KnotHandler::PickShuffleStart(int groupSize, int frontId, int targetId) const {
    // With 30 knots in groups of 9 the last group is number 2, so a start is 9 or 18, and the 3
    // knots left over at the end belong to no group.
    const int lastGroup = Count(_listOfAllKnots) / groupSize - 1;
    const auto colorAt = [this](int start) { return _listOfAllKnots[start]->GetKnotId(); };
    const auto randomStart = [&] { return groupSize * Random::Range(1, lastGroup + 1); };
    const auto firstStart = [&](auto isWanted) {
        for (int start = groupSize; start <= lastGroup * groupSize; start += groupSize) {
            if (isWanted(colorAt(start))) return start;
        }
        // 0 is the front group itself, so it can stand for no match.
        return 0;
    };

    if (targetId != AnyColor) {
        const int start = firstStart([&](int id) { return id == targetId; });
        return start > 0 ? start : randomStart();
    }
    const int drawn = randomStart();
    // Until some fabric has changed colour, a swap of like with like would waste the booster.
    if (colorAt(drawn) != frontId || KnotManager::Instance()->GetForceShuffleDifferentColor()) return drawn;
    // Takes the nearest group whose first knot differs from the front; if there is none, the drawn
    // start stands.
    const int other = firstStart([&](int id) { return id != frontId; });
    return other > 0 ? other : drawn;
}

Routine KnotHandler::RecolorTargetGroup(KnotList group) {
    for (const Ref<Knot>& knot : group) {
        if (knot->GetKnotsParent()->GetIsGarageMode()) {
            Node& row = knot->GetKnotsParent()->node;
            row.SetLocalPosition({row.LocalPosition().x, SunkenY, row.LocalPosition().z});
        }
        Recolor(*knot);
        co_await Seconds(SecondsPerKnot);
    }
    if (!_activeGarageParents.empty()) _activeGarageParents.front()->ShuffleGpuBugControl();
}

Routine KnotHandler::RecolorFrontGroup(KnotList group) {
    for (const Ref<Knot>& knot : group) {
        Recolor(*knot);
        co_await Seconds(SecondsPerKnot);
    }
    SlotManager::Instance()->BobbinControlForShuffle();
}

}  // namespace vintral
