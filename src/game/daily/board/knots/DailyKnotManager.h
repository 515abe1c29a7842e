#pragma once

#include "game/board/fabrics/Knot.h"
#include "game/foundation/Singleton.h"

namespace vintral::DailyPuzzleSystem {

class DailyBobbinParent;
class DailyKnotHandler;
class DailySlotManager;

/// Shares the picture's front knots among the bobbins that wait in the slots, starts the ropes that carry them, and
/// completes a bobbin when its last rope ends.
class DailyKnotManager final : public Singleton<DailyKnotManager> {
public:
    static constexpr float ManagerLocalScale = 1.1768f;
    /// Rounds of sharing in one call.
    static constexpr int MaxRounds = 32;

    void RebuildHandlers();
    void CheckAllSlotBobbins();
    /// Starts at most `maxRopesPerCall` ropes for the bobbin, and says how many it started.
    int BobbinControl(Ref<DailyBobbinParent> bobbin, int maxRopesPerCall);
    void OnRopeFinished(Ref<DailyBobbinParent> bobbin);
    void OnRopeCollectionDone(Ref<DailyBobbinParent> /*bobbin*/) { CheckAllSlotBobbins(); }
    void RemoveKnotHandler(Ref<DailyKnotHandler> handler);
    bool HasMatchForColor(int colorId) const;

    float MoveDownSpeed() const { return moveDownSpeed; }
    int ActiveRopeCount() const { return _activeRopeCount; }
    bool HasActiveRopes() const { return _activeRopeCount > 0; }
    const std::vector<Ref<DailyKnotHandler>>& KnotHandlers() const { return _knotHandlers; }

    float moveDownSpeed = 0.25f;
    Ref<DailySlotManager> slotManager;

private:
    void OnAwakeEvent() override;
    Ref<DailySlotManager> Slots();

    std::vector<Ref<DailyKnotHandler>> _knotHandlers;
    int _activeRopeCount = 0;
};

}  // namespace vintral::DailyPuzzleSystem
