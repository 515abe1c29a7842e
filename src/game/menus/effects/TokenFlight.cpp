/*
 * Spawns tokens in staggered batches, makes them jump to a target and removes them there. The free
 * functions hold the timing and take an owner component for their delayed calls. ButtonTokens adds
 * its own template, container and settings, keeps the tokens it spawned, and raises its two
 * landing events at most once per BeginLandingTracking.
 */
#include "game/menus/effects/TokenFlight.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral::tokenflight {

float SpawnBatch(Component& owner, int count, float from, float interval, float growSeconds, const Action& spawn) {
    for (int i = 0; i < count; ++i) tween::DelayedCall(&owner, from + static_cast<float>(i) * interval, spawn);
    // Returns when the batch is ready, one interval after the last token is grown. With from 0.5,
    // count 3, interval 0.1 and growth 0.2, tokens spawn at 0.5, 0.6 and 0.7, and the result is
    // 1.0.
    return from + static_cast<float>(count) * interval + growSeconds;
}

Node& SpawnToken(const Node& tokenTemplate, Node& container, Vec3 centre, Vec2 spread, float growSeconds,
                 RandomGenerator& random) {
    AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
    HapticManager::Instance()->PlaySoft();
    Node& token = tokenTemplate.Copy(container);
    token.SetActive(true);
    // Braces evaluate from left to right, so x is drawn before y and a seeded generator repeats
    // the same places.
    token.SetLocalPosition(centre + Vec3{random.Range(-spread.x, spread.x), random.Range(-spread.y, spread.y), 0});
    token.SetLocalScale(0);
    tween::Scale(token, 1, growSeconds).Eased(Ease::OutBack);
    return token;
}

void JumpToken(Component& owner, float delay, Ref<Node> token, Vec3 to, Jump jump, Action landed, Action gone) {
    // Capturing the reference with [=] would copy the component itself, so the lambdas take a
    // pointer.
    Component* const self = &owner;
    tween::DelayedCall(self, delay, [=] {
        // The token may have been destroyed during the delay; then gone is called in place of
        // landed.
        if (!token) {
            if (gone) gone();
            return;
        }
        tween::LocalJump(*token, to, jump.power, 1, jump.seconds).Eased(Ease::OutCubic).OwnedBy(self).OnComplete([=] {
            HapticManager::Instance()->PlaySoft();
            AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
            if (token) {
                const Ref<ui::CanvasGroup> group = token->Get<ui::CanvasGroup>();
                const Tween fade =
                    group ? tween::Fade(group, 0, jump.fadeSeconds) : tween::Scale(*token, 0, jump.fadeSeconds);
                // Checked again, since the token can also vanish during the fade.
                fade.OnComplete([token] {
                    if (token) token->Destroy();
                });
            }
            // Called as the fade begins: with a delay of 0.3, a jump of 0.5 and a fade of 0.2,
            // that is at 0.8, while the token is destroyed at 1.0.
            if (landed) landed();
        });
    });
}

void PlayParticles(const Ref<ui::Particles>& particles, Vec3 at) {
    if (!particles) return;
    Node& effect = particles->node;
    effect.SetActive(true);
    // Moves the effect behind its siblings in order, so that it is drawn over them.
    effect.SetAsLastSibling();
    effect.SetLocalPosition(at);
    particles->Play();
}

void ButtonTokens::BeginLandingTracking(bool tokenExpected) {
    // Both flags must be cleared for each new flow, or its events would stay silent.
    _landingGateFired = false;
    _landingTokenCollected = false;
    _landingTokenExpected = tokenExpected;
}

void ButtonTokens::FireLandingGateOnce() {
    // The flag is set before the event is raised, so a listener that calls back in here doesn't
    // raise it again.
    if (std::exchange(_landingGateFired, true)) return;
    OnLandingGateReached.Raise();
}

void ButtonTokens::MarkTokenCollected() {
    if (std::exchange(_landingTokenCollected, true)) return;
    OnLandingTokenCollected.Raise();
}

float ButtonTokens::SpawnBatch(Component& owner, int count, float from, Vec3 centre) {
    return tokenflight::SpawnBatch(owner, count, from, tokenSpawnInterval, tokenScaleDuration,
                                   [this, centre] { SpawnToken(centre); });
}

Node* ButtonTokens::SpawnToken(Vec3 centre) {
    // Without a template or container nothing is spawned, and no sound or haptic plays.
    if (!tokenTemplate || !tokenContainer) return nullptr;
    Node& token =
        tokenflight::SpawnToken(*tokenTemplate, *tokenContainer, centre, tokenSpawnSpread, tokenScaleDuration, _spread);
    if (_tokenSprite) {
        if (const Ref<ui::Image> image = token.Get<ui::Image>()) image->sprite = _tokenSprite;
    }
    _flowTokens.push_back(token);
    return &token;
}

}  // namespace vintral::tokenflight
