/*
 * Plays the flight of one bought icon: it pops up at its place in the fan, waits its turn, flies
 * into the button and sets off a burst there. Animate, MoveTarget and Arrive follow one another
 * through tween completions and delayed calls, and Rest puts the icon back to its starting state.
 */
#include "game/boosters/bar/BoosterBuyAnimateIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/bar/BarMeasures.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

constexpr float PopUpSeconds = 1;
constexpr float FlightSeconds = 0.5f;
constexpr float BurstSeconds = 2;

}  // namespace

void BoosterBuyAnimateIcon::Animate() {
    // A second purchase can come while it is still in the air.
    Rest();
    node.SetActive(true);
    tween::Scale(node, 1, PopUpSeconds).Eased(Ease::InOutBack);
    tween::Fade(iconImg, 1, 0.25f).Eased(Ease::InOutSine);
    tween::LocalRotate(node, {0, 0, spawnRot}, PopUpSeconds).Eased(Ease::InOutBack, 1);
    tween::Anchored(node, spawnRect, PopUpSeconds).Eased(Ease::InOutBack).OnComplete([this] {
        CallAfter(waitDuration, &BoosterBuyAnimateIcon::MoveTarget);
    });
}

void BoosterBuyAnimateIcon::MoveTarget() {
    HapticManager::Instance()->PlayRigid();
    tween::LocalRotate(node, Vec3(0), FlightSeconds).Eased(Ease::InOutSine);
    // Zero is the middle of the booster, since the icon is its child.
    tween::Anchored(node, Vec2(0), FlightSeconds).Eased(Ease::InOutSine);
    tween::Scale(node, 0.4f, FlightSeconds).Eased(Ease::InOutBack).OnComplete([this] { Arrive(); });
}

void BoosterBuyAnimateIcon::Arrive() {
    Rest();
    baseBooster->PlayParticleImage();
    // Gives back the burst taken by PlayParticleImage once it has had time to play.
    CallAfter(BurstSeconds, &BoosterBuyAnimateIcon::DecreaseParticleImageIndex);
}

void BoosterBuyAnimateIcon::DecreaseParticleImageIndex() {
    baseBooster->DecreaseParticleImageIndex();
}

void BoosterBuyAnimateIcon::Rest() {
    tween::Kill(node);
    // Cancels the flight but not a pending DecreaseParticleImageIndex, which must still answer an
    // earlier landing.
    CancelCalls(&BoosterBuyAnimateIcon::MoveTarget);
    node.SetLocalScale(1.2f).SetActive(false);
    rectTransform->SetAnchored(_initialRectTransform);
    iconImg->SetAlpha(0);
}

void BoosterBuyAnimateIcon::ChangeXValueForNewPosition() {
    // The button moves 112 to the right, so a fixed point on the screen moves 112 to the left for
    // its child. Every further call shifts again.
    spawnRect.x -= BoosterBar::RainbowYarnShift;
    _initialRectTransform.x -= BoosterBar::RainbowYarnShift;
}

}  // namespace vintral
