#pragma once

#include "game/Game.h"

namespace vintral {

/// A hand for recordings: it stands in for the mouse cursor, or is sent to a place on the board.
class FingerPointer final : public Component {
public:
    static Ref<FingerPointer> Build(Node& parent, bool asMouseCursor);

    static void Show();
    static void Hide();
    /// A `relative` move glides there, and is ignored straight after another.
    static void MoveAt(Vec3 worldPos, bool press, bool pressLoop, bool relative);
    static void MoveToMouse();

    bool ShowAsMouseCursor = false;
    bool ShowAtStart = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline Ref<FingerPointer> instance;
    Ref<Node> finger;
    bool lastMovedRelative = false;
};

}  // namespace vintral
