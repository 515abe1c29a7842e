/*
 * Moves and animates a booster's button: the slide in and out, the green outline, the counter's
 * pulse, the particle bursts and the last-slot arrow. TakePositions picks the two ends of the
 * slide, and Open and Close then run between them. The slide, the outline and the counter each
 * keep their own tween, which is killed before the next one starts. Closing the outline also
 * clears the tapped state that OnTap reads, so it is more than a visual step.
 */
#include "engine/ui/Particles.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/bar/ArrowForLastSlot.h"
#include "game/boosters/bar/BoosterBuyAnimateIcon.h"
#include "game/boosters/bar/BoosterUnlockParent.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

constexpr float SlideInSeconds = 1;
constexpr float SlideOutSeconds = 0.5f;
constexpr float OutlineSeconds = 0.1f;
constexpr float PulseSeconds = 0.1f;

}  // namespace

void BaseBooster::TakePositions() {
    // The choice follows the flag as it stands at this call; a later change of the flag does not
    // by itself move the button.
    const bool besideMeter = BoosterManager::Instance()->GetRainbowYarnActive();
    _currentInitialRectPosition = besideMeter ? rainbowYarnModeInitialRectPosition : defaultInitialRectPosition;
    _currentTargetRectPosition = besideMeter ? rainbowYarnModeTargetRectPosition : defaultTargetRectPosition;
    rectTransform->SetAnchored(_currentInitialRectPosition);
    if (!besideMeter) return;
    for (const auto& flyingIcon : boosterBuyAnimateIcons) flyingIcon->ChangeXValueForNewPosition();
}

void BaseBooster::Open() {
    node.SetActive(true);
    SetAmount();
    // A closing slide still under way would hide the node when it completes, just after the button
    // was reopened.
    _slideTween.Kill();
    _slideTween = tween::Anchored(rectTransform, _currentTargetRectPosition, SlideInSeconds).Eased(Ease::InOutBack, 1);
}

void BaseBooster::Close() {
    // Open does not turn the taps on again; that is left to SetBoostersBtnInteractable.
    SetBtnInteractable(false);
    _slideTween.Kill();
    _slideTween = tween::Anchored(rectTransform, _currentInitialRectPosition, SlideOutSeconds)
                      .Eased(Ease::InOutBack, 1)
                      .OnComplete([this] { node.SetActive(false); });
}

void BaseBooster::SetBtnInteractable(bool interactable) {
    boosterButton->interactable = interactable;
    plusBtn->interactable = interactable;
}

void BaseBooster::StartBuyBoosterAnimate(int count) {
    for (int i = 0; i < std::min(count, Count(boosterBuyAnimateIcons)); ++i) boosterBuyAnimateIcons[i]->Animate();
}

void BaseBooster::BeginTutorial(int withoutBtnIndex) {
    BoosterManager& bar = *BoosterManager::Instance();
    bar.SetBoostersBtnInteractable(false, withoutBtnIndex);
    bar.SetIsTutorialTime(true);
    // Needs at least one flying icon, since ClaimTimeForTutorial takes the front of that list.
    ClaimTimeForTutorial();
}

void BaseBooster::ClaimTimeForTutorial() {
    boosterBuyAnimateIcons.front()->ClaimAnimate();
    boosterUnlockParent->CloseUnlocked(*boosterButton);
}

void BaseBooster::OpenOrCloseGreenOutline(bool isOpen) {
    if (!isOpen) return CloseGreenOutline();
    _greenOutlineTween.Kill();
    greenOutlineImg->node.SetActive(true);
    _greenOutlineTween = tween::Fade(greenOutlineImg, 1, OutlineSeconds).Eased(Ease::Linear);
}

void BaseBooster::CloseGreenOutline() {
    // The next tap counts as a fresh one from this moment, though the outline stays on screen for
    // another 0.1 s.
    _isTapped = false;
    _greenOutlineTween.Kill();
    _greenOutlineTween = tween::Fade(greenOutlineImg, 0, OutlineSeconds).Eased(Ease::Linear).OnComplete([this] {
        greenOutlineImg->node.SetActive(false);
    });
}

// Waits as long as the outline takes to fade in, and the booster stays tapped until then.
void BaseBooster::CloseGreenOutlineInvoke() {
    CallAfter(OutlineSeconds, &BaseBooster::CloseGreenOutline);
}

void BaseBooster::RedCounterScaleEffect() {
    // A pulse cut short leaves the counter at some scale between 1 and 1.1; the new one still ends
    // at 1.
    _redCounterTween.Kill();
    _redCounterTween = tween::Sequence(redCounterRect)
                           .Append(tween::Scale(redCounterRect, 1.1f, PulseSeconds).Eased(Ease::Linear))
                           .Append(tween::Scale(redCounterRect, 1, PulseSeconds).Eased(Ease::Linear));
}

void BaseBooster::PlayParticleImage() {
    if (HasIndex(particleImages, _particleImageIndex)) {
        ui::Particles& burst = *particleImages[_particleImageIndex];
        burst.node.SetActive(true);
        burst.Play();
    }
    HapticManager::Instance()->PlayLight();
    // The index moves on even past the last image, so that each DecreaseParticleImageIndex undoes
    // one call. With 3 images, a fourth call only buzzes and leaves 4; the first decrease then
    // hides nothing, and the second hides image 2.
    ++_particleImageIndex;
}

void BaseBooster::DecreaseParticleImageIndex() {
    --_particleImageIndex;
    if (HasIndex(particleImages, _particleImageIndex)) particleImages[_particleImageIndex]->node.SetActive(false);
}

void BaseBooster::OpenArrowForLastSlot() {
    // The exchange makes a repeated call harmless: the arrow starts only when the flag was still
    // false.
    if (!std::exchange(_isOpenArrowForLastSlot, true)) arrowForLastSlot->Start();
}

void BaseBooster::StopArrowForLastSlot() {
    if (std::exchange(_isOpenArrowForLastSlot, false)) arrowForLastSlot->Stop();
}

}  // namespace vintral
