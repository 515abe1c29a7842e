#pragma once

#include "game/menus/tutorial/TappingFinger.h"

namespace engine {
class WorldSprite;
}

namespace vintral {

/// The tutorial's finger over the board. Its tip is at its node.
class Finger final : public TappingFinger {
public:
    static Ref<Finger> Build(Node& parent);
    Finger() : TappingFinger({.rest = 1.58f, .lifted = 1.69f, .pressedMark = 0.14f, .releasedMark = 0.07f}) {}

    void SetPosition(Vec3 pos);

private:
    Tween FadeFinger(float alpha, float seconds) override;
    Tween FadeMark(float alpha, float seconds) override;
    Node& Mark() override;

    Ref<WorldSprite> fingerAsset;
    Ref<WorldSprite> touchAsset;
};

}  // namespace vintral
