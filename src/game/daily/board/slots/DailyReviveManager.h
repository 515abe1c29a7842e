#pragma once

#include <set>

#include "game/foundation/Singleton.h"

namespace vintral::DailyPuzzleSystem {

class DailySlot;

/// The revive slots: hidden until a revive moves a stuck bobbin into one, free again once that bobbin completes.
class DailyReviveManager final : public Singleton<DailyReviveManager> {
public:
    static constexpr int ColumnIndexBase = 100;

    static Ref<DailyReviveManager> Build(Node& parent);

    Ref<DailySlot> GetFirstAvailableSlot() const;
    void MarkSlotActivated(Ref<DailySlot> slot);
    void DeactivateSlot(Ref<DailySlot> slot);
    bool IsReviveSlot(const Ref<DailySlot>& slot) const;
    int TotalCount() const { return Count(_reviveSlots); }
    int MaxSlotsCount() const { return _maxSlotsCount; }

private:
    void OnAwakeEvent() override;
    void RebuildSlots();

    std::vector<Ref<DailySlot>> _reviveSlots;
    std::set<DailySlot*> _activatedSlots;
    int _maxSlotsCount = 6;
};

}  // namespace vintral::DailyPuzzleSystem
