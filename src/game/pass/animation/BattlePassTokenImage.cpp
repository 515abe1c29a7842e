/*
 * Builds and animates a single pass token. A looping routine sways it while it rests on display,
 * and Hide ends its life with a burst and a fade.
 */
#include "game/pass/animation/BattlePassTokenImage.h"

#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Tweens.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float SwayAngle = -9;
constexpr float SwayLift = 26;
constexpr float SwaySeconds = 0.5f;
constexpr float HoldSeconds = 1;
constexpr float RestSeconds = 4;

}  // namespace

Ref<BattlePassTokenImage> BattlePassTokenImage::Build(Node& parent, float size) {
    const kit::Widget box = kit::Box(parent, {size, size}, "token");
    return AssembleOn<BattlePassTokenImage>(box, [&](BattlePassTokenImage& token, Node&) {
        const kit::Widget image = kit::Icon(box, "pass_token", size);
        token._image = image;
        ui::Shine& shine = image->Add<ui::Shine>();
        // One sweep per Play, so the light comes only when Sway asks for it.
        shine.loop = false;
        token.uiShy = shine;
        token._particleImage = kit::Box(box, {0, 0}, "burst")->Add<ui::Particles>();
    });
}

// An empty sprite is ignored, which leaves the picture set by Build.
void BattlePassTokenImage::SetSprite(Sprite sprite) {
    if (sprite && _image) _image->sprite = sprite;
}

void BattlePassTokenImage::Hide(float fadeDuration) {
    if (_particleImage) _particleImage->Play();
    // The node is destroyed only after the fade, so callers must not count on the token
    // afterwards.
    tween::Fade(_image, 0, fadeDuration).OwnedBy(this).OnComplete([this] { node.Destroy(); });
}

void BattlePassTokenImage::StartAnimation() {
    // Stops the earlier loop first; two loops would pull the same image in different directions.
    _sway.Stop();
    _sway = StartRoutine(Sway());
}

void BattlePassTokenImage::StopAnimation() {
    _sway.Stop();
}

Routine BattlePassTokenImage::Sway() {
    Node& image = _image->node;
    for (;;) {
        // The turn is not awaited, so it runs alongside the lift of equal length. A full round
        // takes 6 seconds: 0.5 up, 1 held, 0.5 down and 4 at rest.
        tween::LocalRotate(image, {0, 0, SwayAngle}, SwaySeconds).Eased(Ease::InOutSine);
        co_await tween::AnchoredY(image, SwayLift, SwaySeconds).Eased(Ease::InOutSine);
        if (uiShy) uiShy->Play();
        co_await Seconds(HoldSeconds);
        tween::AnchoredY(image, 0, SwaySeconds).Eased(Ease::InOutSine);
        co_await tween::LocalRotate(image, {0, 0, 0}, SwaySeconds).Eased(Ease::InOutSine);
        co_await Seconds(RestSeconds);
    }
}

}  // namespace vintral
