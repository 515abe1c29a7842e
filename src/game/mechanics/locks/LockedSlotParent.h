#pragma once

#include "game/Game.h"

namespace vintral {

class KeyModel;
class LockModel;
class Slot;

/// Chains and a padlock that keep one slot out of the row until their keys have arrived.
class LockedSlotParent final : public Component {
public:
    /// Inactive.
    static Ref<LockedSlotParent> Build(Node& parent);

    Ref<LockModel> lockModel;

    /// `slotIndex` counts in the row as it is now.
    void Init(int slotIndex, int colorId);
    void Unlock(Ref<KeyModel> keyModel);
    /// Gives the slot back.
    void Close();
    int GetColorId() const { return _colorId; }

private:
    /// The chains hang from the slot's sides, turned by `chainYaw`, with the padlock between them.
    struct Pose {
        float chainYaw;
        Vec3 lockPosition;
    };
    static constexpr Pose Taut{12, {0, 0.328f, -0.333f}};
    static constexpr Pose Slack{20, {0, 0.297f, -0.364f}};

    Routine Sway();
    void SwayTo(const Pose& pose);

    Ref<Node> chainObjectLeft;
    Ref<Node> chainObjectRight;
    int _slotIndex = -1;
    int _colorId = 0;
    Ref<Slot> _activeSlot;
    bool _isChainEffect = false;
};

}  // namespace vintral
