/*
 * Keeps the local positions of a level's fabrics and one Y angle, and puts both back on a group
 * node. Apply takes them from a stored record and places the fabrics at once, while OnCreate
 * measures the scene as it stands and OnStart places them after a delay. Both routes gather the
 * fabrics left to right and share PlaceFabrics, which pairs fabric i with position i, so the two
 * lists must keep the same order. SetData measures the group again for saving.
 */
#include "game/board/fabrics/KnotHandlersParent.h"

#include "engine/json/Record.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/levels/scenery/GlassControl.h"

namespace vintral {
namespace {

/// By then the fabrics have lowered themselves and the rod has been placed.
constexpr float RestoreDelay = 0.2f;

FabricList FabricsBelow(Node& node) {
    FabricList fabrics = node.GetAllInChildren<KnotHandler>();
    SortLeftToRight(fabrics);
    return fabrics;
}

}  // namespace

Ref<KnotHandlersParent> KnotHandlersParent::Build(Node& parent) {
    return parent.AddChild("KnotHandlersParent").Add<KnotHandlersParent>();
}

void KnotHandlersParent::Members(JsonMembers& members) {
    LevelObjectData::Members(members);
    members("knotHandlerPositions", knotHandlerPositions);
    members("eulerYValue", eulerYValue);
}

void KnotHandlersParent::OnCreate() {
    // The angle has to be read before the next line zeroes it, or RestorePositions would have no
    // turn to give back.
    eulerYValue = node.LocalEuler().y;
    node.SetLocalEuler({0, 0, 0});
    knotHandlers = FabricsBelow(*node.Parent());
    knotHandlerPositions.clear();
    for (const Ref<KnotHandler>& handler : knotHandlers) knotHandlerPositions.push_back(handler->node.LocalPosition());
}

void KnotHandlersParent::OnStart() {
    StartRoutine(RestorePositions());
}

void KnotHandlersParent::Apply(const LevelObjectData& data) {
    const auto& stored = dynamic_cast<const KnotHandlersParent&>(data);
    knotHandlerPositions = stored.knotHandlerPositions;
    eulerYValue = stored.eulerYValue;

    node.SetLocalEuler({0, 0, 0});
    knotHandlers = FabricsBelow(*node.Parent());
    // With 5 fabrics and 3 positions the first 3 are placed and the other 2 are never moved under
    // the group. Without the cut, at() in PlaceFabrics would throw. Surplus positions do no harm.
    if (knotHandlers.size() > knotHandlerPositions.size()) {
        Log::Error("[KnotHandlersParent] {} fabrics but {} positions; the rest stay where they are.",
                   knotHandlers.size(), knotHandlerPositions.size());
        knotHandlers.resize(knotHandlerPositions.size());
    }
    PlaceFabrics();
    for (const Ref<KnotHandler>& handler : knotHandlers) handler->SortList();
    // The turn comes last, so that SortList runs on a group that is still unrotated.
    node.SetLocalEuler({0, eulerYValue, 0});
}

Routine KnotHandlersParent::RestorePositions() {
    co_await Seconds(RestoreDelay);
    KnotManager::Instance()->glassControl->node.SetActive(false);
    PlaceFabrics();
    node.SetLocalEuler({0, eulerYValue, 0});
}

void KnotHandlersParent::PlaceFabrics() {
    for (int i = 0; i < Count(knotHandlers); ++i) {
        KnotHandler& handler = *knotHandlers[i];
        handler.node.SetParent(node);
        handler.node.SetLocalEuler({0, 0, 0}).SetLocalPosition(knotHandlerPositions.at(i));
        handler.SetCurrentPositionZValue(knotHandlerPositions[i].z);
    }
}

void KnotHandlersParent::SetData() {
    eulerYValue = node.LocalEuler().y;
    knotHandlerPositions.clear();
    // Searches below the group itself, not below its parent as OnCreate and Apply do, so a fabric
    // that was never placed is not recorded.
    for (const Ref<KnotHandler>& handler : FabricsBelow(node))
        knotHandlerPositions.push_back(handler->node.LocalPosition());
}

}  // namespace vintral
