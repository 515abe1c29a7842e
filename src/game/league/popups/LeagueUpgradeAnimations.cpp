/*
 * Animates the two stages of a league promotion: a crown that turns into the next one, then the
 * details of the new league. In both components `PrepareUI` stops what is running and hides the
 * parts, and `PlaySequence` then builds one sequence that brings them in, so they must be called
 * in that order. Steps for unset widgets are mostly left out of the sequence, which closes the
 * gap. The sequences call back into their component, so each is killed when the component is
 * destroyed.
 */
#include "game/league/popups/LeagueUpgradeAnimations.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"

namespace vintral {
namespace {

void SetAlpha(const Ref<ui::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

void Play(const Ref<ui::Particles>& particles) {
    if (!particles) return;
    // The node is activated first, so an effect that was laid out switched off can still be seen.
    particles->node.SetActive(true);
    particles->Play();
}

void Stop(const Ref<ui::Particles>& particles) {
    if (particles) particles->Stop();
}

constexpr float RootFadeSeconds = 0.3f;
// How far below its resting place the ribbon starts; the rewards use the next value in the same
// way.
constexpr float RibbonRise = 100;
constexpr float RewardsRise = 200;
constexpr float TextFadeSeconds = 0.4f;
constexpr float FramePopSeconds = 0.25f;
constexpr float FrameHoldSeconds = 1;
constexpr float FrameShrinkSeconds = 0.15f;
constexpr float AfterFrameSeconds = 0.2f;
constexpr float IdleScale = 1.05f;
constexpr float IdleSeconds = 0.8f;

}  // namespace

void LeagueUpgradeIntroAnimationComponent::PrepareUI(Sprite currentSprite) {
    _introSequence.Kill();
    SetAlpha(canvasGroup, 0);
    SetAlpha(rayGroup, 0);
    if (currentCrown) {
        // Tweens still running on the crown are stopped before it is reset, or they would go on
        // moving it afterwards.
        tween::Kill(currentCrown);
        ui::RectOf(*currentCrown).SetAnchored({0, 0});
        currentCrown->SetLocalScale(0);
        currentCrown->SetLocalEuler({0, 0, 0});
    }
    Stop(impactParticle);
    Stop(burstParticle);
    // An empty sprite leaves the picture as it is.
    if (currentCrownImage && currentSprite) currentCrownImage->sprite = currentSprite;
}

// Without a crown, the swap with its effects and sound is left out, but `onComplete` still runs
// after the reveal pause.
void LeagueUpgradeIntroAnimationComponent::PlaySequence(Sprite nextSprite, Action onComplete) {
    _introSequence.Kill();
    const Sequence sequence = tween::Sequence(node);
    _introSequence = sequence;
    if (canvasGroup) sequence.Append(tween::Fade(canvasGroup, 1, fadeInDuration));
    if (currentCrown) {
        sequence.Append(tween::Scale(currentCrown, crownPopScale, crownPopDuration).Eased(Ease::OutBack));
        if (rayGroup) sequence.Join(tween::Fade(rayGroup, 1, crownPopDuration));
        sequence.AppendInterval(pauseAfterPop);
        for (int i = 0; i < wobbleCount; ++i) {
            // The swings alternate in direction, widen and quicken. With six swings, 18 degrees
            // and 0.12 s, the first goes to +3 degrees in 0.112 s and the last to -18 degrees in
            // 0.072 s.
            const float share = static_cast<float>(i + 1) / static_cast<float>(wobbleCount);
            const float angle = (i % 2 == 0 ? 1.0f : -1.0f) * share * wobbleAngle;
            sequence.Append(tween::LocalRotate(currentCrown, {0, 0, angle}, (1 - 0.4f * share) * wobbleSpeed)
                                .Eased(Ease::InOutSine));
        }
        sequence.Append(tween::LocalRotate(currentCrown, {0, 0, 0}, 0.5f * wobbleSpeed).Eased(Ease::OutSine));
        // Both axes move together from the pop scale: by default the width goes from 1.2 to 1.3
        // while the height drops from 1.2 to 0.75.
        sequence.Append(tween::Scale(currentCrown, Axis::X, impactSquashX, impactSquashDuration).Eased(Ease::InExpo));
        sequence.Join(tween::Scale(currentCrown, Axis::Y, impactSquashY, impactSquashDuration).Eased(Ease::InExpo));
        sequence.AppendInterval(impactHoldDuration);
        // The picture changes while the crown is held squashed, which masks the switch. With the
        // defaults this comes about 1.58 s into the sequence.
        sequence.AppendCallback([this, nextSprite] { SwapCrown(nextSprite); });
        sequence.Append(Punch(currentCrown));
    }
    sequence.AppendInterval(pauseAfterReveal);
    sequence.AppendCallback(std::move(onComplete));
    if (canvasGroup) sequence.Append(tween::Fade(canvasGroup, 0, fadeOutDuration));
}

void LeagueUpgradeIntroAnimationComponent::SwapCrown(Sprite nextSprite) {
    if (currentCrownImage && nextSprite) currentCrownImage->sprite = nextSprite;
    Play(impactParticle);
    Play(burstParticle);
    // Undoes the uneven squash, so the punch that follows starts from an even scale.
    if (currentCrown) currentCrown->SetLocalScale(crownPopScale);
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySuccess();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(SoundName::Combo);
}

void LeagueUpgradeInfoAnimationComponent::PrepareUI(const FrameAsset* frameAsset, Sprite avatarSprite,
                                                    Sprite badgeSprite) {
    _promotionSequence.Kill();
    _idleLoopTween.Kill();
    // Read once only, because `PlaySequence` moves both parts and a later reading could catch them
    // in mid-slide. Playing without having prepared would slide them to 0 instead.
    if (!_restCaptured) {
        // The layout's places are where the slides end.
        if (mainRibbon) _ribbonRestY = ui::RectOf(*mainRibbon).Anchored().y;
        if (rewardsContainer) _rewardsRestY = ui::RectOf(*rewardsContainer).Anchored().y;
        _restCaptured = true;
    }
    if (tapToContinueGroup) {
        // The idle pulse can be stopped at any size up to 1.05, so the prompt is put back to 1.
        tween::Kill(tapToContinueGroup->node);
        tapToContinueGroup->node.SetLocalScale(1);
    }
    _rootFade.Kill();
    if (rootCanvasGroup) {
        rootCanvasGroup->alpha = 0;
        // The root's fade starts here and not in `PlaySequence`. It has its own handle, so that
        // preparing again or destroying the component can stop it.
        _rootFade = tween::Fade(rootCanvasGroup, 1, RootFadeSeconds);
    }
    for (const auto* group :
         {&rewardsGroup, &godRay, &mainTextGroup, &mainRibbonGroup, &footerTextGroup, &tapToContinueGroup}) {
        SetAlpha(*group, 0);
    }
    StopParticles();
    // The frame block stays hidden from here on unless `PlaySequence` is asked to play it.
    SetAlpha(frameGroup, 0);
    if (frameObject) frameObject->SetLocalScale(0);
    if (titleObject) titleObject->SetLocalScale(0);
    if (avatarFrameComponent) {
        avatarFrameComponent->SetAvatar(avatarSprite);
        avatarFrameComponent->SetFrame(frameAsset);
        avatarFrameComponent->SetBadge(badgeSprite);
    }
}

void LeagueUpgradeInfoAnimationComponent::PlaySequence(bool playFrameAnimation,
                                                       std::function<void(int)> onRewardRevealed, Action onComplete) {
    _promotionSequence.Kill();
    _idleLoopTween.Kill();
    const Sequence sequence = tween::Sequence(node);
    _promotionSequence = sequence;
    sequence.AppendCallback([] {
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(SoundName::WellDone);
    });
    if (mainRibbon) {
        // Moved down as the sequence is built, not when its turn comes; the group's zero alpha
        // hides the jump. The fade takes 0.6 of the slide, 0.3 s by default, so the ribbon is
        // fully visible before it settles.
        ui::RectOf(*mainRibbon).SetAnchoredY(_ribbonRestY - RibbonRise);
        sequence.Append(tween::AnchoredY(*mainRibbon, _ribbonRestY, ribbonDuration).Eased(Ease::OutBack));
        if (mainRibbonGroup) sequence.Join(tween::Fade(mainRibbonGroup, 1, 0.6f * ribbonDuration));
    }
    if (mainTextGroup) sequence.Append(tween::Fade(mainTextGroup, 1, TextFadeSeconds));
    // The block needs all three parts, and is skipped as a whole if one is unset. Its alpha can go
    // to 1 at once, because the title and the frame are still at scale 0.
    if (playFrameAnimation && frameGroup && titleObject && frameObject) {
        frameGroup->alpha = 1;
        sequence.Append(tween::Scale(titleObject, 1, FramePopSeconds).Eased(Ease::OutBack));
        sequence.Append(tween::Scale(frameObject, 1, FramePopSeconds).Eased(Ease::OutBack));
        sequence.AppendCallback([this] {
            Play(impactParticle);
            Play(burstParticle);
        });
        sequence.AppendInterval(FrameHoldSeconds);
        // The effects are stopped before the frame shrinks, so they don't go on around an empty
        // spot.
        sequence.AppendCallback([this] { StopParticles(); });
        sequence.Append(tween::Scale(titleObject, 0, FrameShrinkSeconds).Eased(Ease::InOutSine));
        sequence.Join(tween::Scale(frameObject, 0, FrameShrinkSeconds).Eased(Ease::InOutSine));
        sequence.AppendInterval(AfterFrameSeconds);
    }
    if (rewardsContainer) {
        ui::RectOf(*rewardsContainer).SetAnchoredY(_rewardsRestY - RewardsRise);
        sequence.Append(tween::AnchoredY(*rewardsContainer, _rewardsRestY, rewardsDuration).Eased(Ease::OutQuart));
        if (rewardsGroup) sequence.Join(tween::Fade(rewardsGroup, 1, 0.65f * rewardsDuration));
        if (godRay) sequence.Join(tween::Fade(godRay, 1, 0.65f * rewardsDuration));
        // The rows are counted while the sequence is built, so they must be in the container
        // before this call. With three rows and 1.5 s each, the callbacks come 0, 1.5 and 3 s
        // after the slide, and the footer follows at 4.5 s.
        const int rows = static_cast<int>(rewardsContainer->Children().size());
        for (int row = 0; row < rows; ++row) {
            // `row` is captured by value, so each callback reports its own index.
            sequence.AppendCallback([onRewardRevealed, row] {
                if (onRewardRevealed) onRewardRevealed(row);
            });
            sequence.AppendInterval(revealDuration);
        }
    }
    if (footerTextGroup) sequence.Append(tween::Fade(footerTextGroup, 1, footerDuration));
    if (tapToContinueGroup) sequence.Append(tween::Fade(tapToContinueGroup, 1, footerDuration));
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        if (tapToContinueGroup) {
            // The pulse swings between 1 and 1.05, 0.8 s each way, without end. It is kept out of
            // the sequence, which could otherwise not complete, and so has to be killed
            // separately.
            _idleLoopTween = tween::Scale(tapToContinueGroup->node, IdleScale, IdleSeconds)
                                 .Eased(Ease::InOutSine)
                                 .Loops(Forever, Loop::Yoyo);
        }
        if (onComplete) onComplete();
    });
}

void LeagueUpgradeInfoAnimationComponent::StopParticles() {
    Stop(impactParticle);
    Stop(burstParticle);
}

// The root fade and the endless pulse are not part of the sequence, so all three handles are
// killed.
void LeagueUpgradeInfoAnimationComponent::OnDestroy() {
    _promotionSequence.Kill();
    _idleLoopTween.Kill();
    _rootFade.Kill();
}

}  // namespace vintral
