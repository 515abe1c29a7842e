#pragma once

#include "game/Game.h"

namespace vintral {

class BobbinParent;
class Slot;

/// The spare slots above the row, hidden until the player keeps playing or an inner bobbin needs a place.
class ReviveManager final : public Component {
public:
    static Ref<ReviveManager> Build(Node& parent);

    /// The first one that holds no bobbin, or none.
    Ref<Slot> GetAvailableSlot() const;
    /// Moves the bobbin into the first free one and returns that; the caller empties the slot it came from.
    Ref<Slot> AddReviveSlot(Ref<BobbinParent> bobbinParent, bool isDoubleBobbin);
    /// True when none is free.
    bool ReviveSlotsControlForFailure() const { return !GetAvailableSlot(); }

private:
    std::vector<Ref<Slot>> reviveSlots;
};

}  // namespace vintral
