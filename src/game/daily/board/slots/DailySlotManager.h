#pragma once

#include "game/Game.h"

namespace vintral::DailyPuzzleSystem {

class DailyKnotManager;
class DailySlot;

/// The daily slot row: five or six places, and the revive slots in use. It decides when the player is out of space,
/// and then flips the stuck bobbins one by one before the out-of-space or the failure screen opens.
class DailySlotManager final : public Component {
public:
    static constexpr float FlipIntervalSeconds = 0.1f;

    static Ref<DailySlotManager> Build(Node& parent);

    void ResolveMaxSlotsCount();
    void ApplyLayoutForMaxSlots();
    void RebuildSlots();
    /// Lays out a row of slots from the left, centred on the manager, and takes them into the row.
    void CreateSlots(int columnCount, float cellSpacing, float slotZOffset);
    Ref<DailySlot> GetSlot(int columnIndex) const;
    Ref<DailySlot> GetAvailableSlot() const;
    const std::vector<Ref<DailySlot>>& GetAllSlots() const { return _slots; }
    int SlotCount() const { return Count(_slots); }
    void AddSlot(Ref<DailySlot> slot);
    void RemoveSlot(Ref<DailySlot> slot);
    Ref<DailySlot> GetFirstOccupiedSlot() const;
    bool AreAllSlotsOccupied() const;
    bool HasAnyMatchableSlotBobbin(const DailyKnotManager& knotManager) const;
    void CheckOutOfSpace();
    void OpenPopupAfterFailureEffect(bool openOutOfSpace);
    void PlayReviveEffects();
    void Clear();

    bool IsFailureEffectStarted() const { return _isFailureEffectStarted; }
    int MaxSlotsCount() const { return _maxSlotsCount; }

private:
    void OnCreate() override;
    Routine FailureEffect(bool openOutOfSpace);

    std::vector<Ref<DailySlot>> _slots;
    bool _isFailureEffectStarted = false;
    int _maxSlotsCount = 6;
};

/// 5 when the remote record asks for exactly 5, else 6.
int ResolveDailySlotCount();

}  // namespace vintral::DailyPuzzleSystem
