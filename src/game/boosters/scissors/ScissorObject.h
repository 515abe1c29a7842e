#pragma once

#include "game/Game.h"

namespace vintral {

/// The pair of scissors that pops up over the fabrics and snips twice when a cut is made.
class ScissorObject final : public Component {
public:
    static Ref<ScissorObject> Build(Node& parent, Vec3 position);

    void Move();
    void Close();
    void CloseScissors();
    /// The same movement, quick and silent, to warm it up.
    void ForLagOpen();

private:
    Sequence AppearAndSnip(float appearSeconds, float stepSeconds, const Action& onSnip);
    void AppendBladeStep(Sequence sequence, float degrees, float scale, float seconds);
    void Hide();

    Ref<Node> left;
    Ref<Node> right;
    Ref<Node> parentObject;
    Tween _moveTween;
};

}  // namespace vintral
