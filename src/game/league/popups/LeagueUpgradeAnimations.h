#pragma once

#include <functional>

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"
#include "game/kit/ScalePunch.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Particles;
}  // namespace engine::ui

namespace vintral {

class AvatarFrameComponent;
struct FrameAsset;

/// The promotion's first stage: the old league's crown pops in over its rays, wobbles, squashes and turns into the
/// new league's crown, which its punch shakes.
class LeagueUpgradeIntroAnimationComponent final : public Component, public kit::ScalePunch {
public:
    /// Hides the layer and puts the old crown, small, in the middle.
    void PrepareUI(Sprite currentSprite);
    /// `onComplete` runs when the new crown has been shown long enough; the layer then fades out on its own.
    void PlaySequence(Sprite nextSprite, Action onComplete);

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::CanvasGroup> rayGroup;
    Ref<Node> currentCrown;
    Ref<ui::Image> currentCrownImage;
    Ref<ui::Particles> impactParticle;
    Ref<ui::Particles> burstParticle;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
    float crownPopDuration = 0.35f;
    float crownPopScale = 1.2f;
    float pauseAfterPop = 0.2f;
    float wobbleAngle = 18;
    float wobbleSpeed = 0.12f;
    int wobbleCount = 6;
    float impactSquashX = 1.3f;
    float impactSquashY = 0.75f;
    float impactSquashDuration = 0.07f;
    float impactHoldDuration = 0.05f;
    float pauseAfterReveal = 1.2f;

private:
    void OnDestroy() override { _introSequence.Kill(); }
    void SwapCrown(Sprite nextSprite);

    Sequence _introSequence;
};

/// The promotion's second stage: the ribbon and the sentence, the season frame on the player's own avatar when one was
/// won, the three reward rows turned one by one into the new league's, and the tap prompt.
class LeagueUpgradeInfoAnimationComponent final : public Component {
public:
    /// Hides every part and puts the player's face and the frame in the frame block.
    void PrepareUI(const FrameAsset* frameAsset, Sprite avatarSprite, Sprite badgeSprite);
    /// `onRewardRevealed` is told each row's index in turn; `onComplete` runs once the tap prompt is up.
    void PlaySequence(bool playFrameAnimation, std::function<void(int)> onRewardRevealed, Action onComplete);

    Ref<ui::CanvasGroup> rootCanvasGroup;
    Ref<ui::CanvasGroup> rewardsGroup;
    Ref<ui::CanvasGroup> godRay;
    Ref<Node> rewardsContainer;
    Ref<Node> mainRibbon;
    Ref<ui::CanvasGroup> mainRibbonGroup;
    Ref<ui::CanvasGroup> mainTextGroup;
    Ref<ui::CanvasGroup> footerTextGroup;
    Ref<ui::CanvasGroup> tapToContinueGroup;
    float rewardsDuration = 0.5f;
    float ribbonDuration = 0.5f;
    float footerDuration = 0.5f;
    float revealDuration = 1.5f;
    Ref<ui::CanvasGroup> frameGroup;
    Ref<Node> titleObject;
    Ref<Node> frameObject;
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<ui::Particles> impactParticle;
    Ref<ui::Particles> burstParticle;

private:
    void OnDestroy() override;
    void StopParticles();

    Sequence _promotionSequence;
    Tween _idleLoopTween;
    Tween _rootFade;
    /// Where the ribbon and the rows come to rest, as laid out.
    float _ribbonRestY = 0;
    float _rewardsRestY = 0;
    bool _restCaptured = false;
};

}  // namespace vintral
