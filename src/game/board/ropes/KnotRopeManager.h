#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace engine {
class Rope;
}

namespace vintral {

class KnotRope;

/// The pool of yarn ropes, and the count of those on a trip.
class KnotRopeManager final : public Singleton<KnotRopeManager> {
public:
    static Ref<KnotRopeManager> Build(Node& parent);

    /// Makes one more when the pool is empty.
    Ref<KnotRope> GetAvailableKnotRope();
    void AddKnotRope(Ref<KnotRope> rope) { knotRopes.push_back(rope); }

    /// A rope swings and is drawn only while it is registered here.
    void AddObiSolver(Ref<Rope> solver);
    void RemoveObiSolver(Ref<Rope> solver);

    void IncreseActiveKnotRopeCount() { ++_activeKnotRopeCount; }
    void DecreaseActiveKnotRopeCount() { --_activeKnotRopeCount; }
    int GetActiveKnotRopeCount() const { return _activeKnotRopeCount; }

private:
    void OnStart() override;

    std::vector<Ref<KnotRope>> knotRopes;
    std::vector<Ref<KnotRope>> performantKnotRopes;
    int _activeKnotRopeCount = 0;
};

}  // namespace vintral
