/*
 * Hands out yarn ropes from a pool built in advance and switches their simulation on and off. A
 * rope that is taken leaves the pool, so it must be given back through AddKnotRope after its trip.
 */
#include "game/board/ropes/KnotRopeManager.h"

#include "engine/render/Rope.h"
#include "game/board/ropes/KnotRope.h"

namespace vintral {
namespace {

/// One for each of seven fabrics, and as many again that are folding away.
constexpr int PooledRopes = 14;

}  // namespace

Ref<KnotRopeManager> KnotRopeManager::Build(Node& parent) {
    return Assemble<KnotRopeManager>(parent, "KnotRopeManager", [](KnotRopeManager& manager, Node& node) {
        for (int i = 0; i < PooledRopes; ++i) manager.performantKnotRopes.push_back(KnotRope::Build(node));
    });
}

void KnotRopeManager::OnStart() {
    // A copy, so the list of prebuilt ropes stays whole while the pool shrinks and grows.
    knotRopes = performantKnotRopes;
}

Ref<KnotRope> KnotRopeManager::GetAvailableKnotRope() {
    return knotRopes.empty() ? KnotRope::Build(node) : TakeAt(knotRopes, 0);
}

void KnotRopeManager::AddObiSolver(Ref<Rope> solver) {
    solver->SetEnabled(true);
}

void KnotRopeManager::RemoveObiSolver(Ref<Rope> solver) {
    solver->SetEnabled(false);
}

}  // namespace vintral
