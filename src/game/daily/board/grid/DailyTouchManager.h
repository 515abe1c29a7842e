#pragma once

#include "game/foundation/Singleton.h"

namespace vintral::DailyPuzzleSystem {

class DailyGridManager;
class DailySlotManager;

/// The daily board's taps: a press on a column's front bobbin sends it to a slot.
class DailyTouchManager final : public Singleton<DailyTouchManager> {
public:
    static constexpr float RayLength = 50;

    void SetTouchEnabled(bool enabled) { _isTouchEnabled = enabled; }
    bool IsTouchEnabled() const { return _isTouchEnabled; }
    /// The shop, or one of the board's own screens.
    bool IsAnyPanelOpen() const;
    /// What a press at this screen point would tap: a front bobbin's node, or nothing.
    static Ref<Node> Pick(Vec2 screenPosition);

private:
    void OnAwakeEvent() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
    void HandleTouchInput();

    Ref<DailyGridManager> _gridManager;
    Ref<DailySlotManager> _slotManager;
    bool _isTouchEnabled = true;
};

}  // namespace vintral::DailyPuzzleSystem
