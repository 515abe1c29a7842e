#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace vintral {

/// The ring that turns from the start of a purchase until the store answers.
class WaitingCircle final : public PopUpBase {
public:
    static Ref<WaitingCircle> Build(Node& parent);

    void Open() override;
    /// Leaves the shared black screen to the caller.
    void Close() override;

private:
    Ref<Node> circleImg;
    Tween _rotateTween;
};

}  // namespace vintral
