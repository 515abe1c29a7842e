/*
 * Flies pass tokens into the progress bar. Tokens appear one by one beside the target, wait until
 * the last has grown, then jump in turn, each playing a sound and hiding as it lands. The plain
 * flow has one batch; the doubled flow shows a mark between two equal batches and sends them off
 * together. Callers learn of progress through the first-landing action and the events for the last
 * spawn and last landing.
 */
#include "game/pass/animation/TokenAnimator.h"

#include "engine/core/Random.h"
#include "engine/ui/Particles.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/pass/animation/BattlePassTokenImage.h"

namespace vintral {
namespace {

constexpr float MarkLeftOfTokens = 200;
constexpr float MarkGrowScale = 1.2f;
constexpr float MarkGrowSeconds = 0.25f;
constexpr float MarkSettleSeconds = 0.15f;
constexpr float MarkJumpPower = 80;
constexpr float MarkJumpSeconds = 0.4f;
/// From the mark's start to the second batch of tokens.
constexpr float SecondBatchAfter = 0.8f;
constexpr Vec3 LandingPunch{0.5f, 0.5f, 0.5f};
constexpr float LandingPunchSeconds = 0.5f;

// Either manager may be absent, so feedback is skipped without stopping the animation.
void Tick(SoundName sound) {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

// Converts the target's world position into the container's space, where tokens are placed, and
// steps left by the spawn offset.
Vec3 TokenAnimator::BasePosition(const Node& target) const {
    return _tokenContainer->InverseTransformPoint(target.Position()) - Vec3(_spawnOffsetX, 0, 0);
}

Ref<BattlePassTokenImage> TokenAnimator::Spawn(Vec3 basePos, bool isLast) {
    Tick(SoundName::TokenAppear);
    const Ref<BattlePassTokenImage> token = _tokenPrefab(*_tokenContainer);
    token->SetSprite(_tokenSprite);
    const Vec3 scatter{_scatter.Range(-_spread.x, _spread.x), _scatter.Range(-_spread.y, _spread.y), 0};
    token->node.SetLocalPosition(basePos + scatter);
    token->node.SetLocalScale(0);
    tween::Scale(token->node, _spawnTargetScale, _spawnScaleDur).Eased(Ease::OutBack);
    // Raised as soon as the last token is made, while it is still growing, not when its growth
    // ends.
    if (isLast) OnLastSpawnCompleted.Raise();
    return token;
}

void TokenAnimator::JumpAll(std::vector<Ref<BattlePassTokenImage>> tokens, Ref<Node> target,
                            Action onFirstJumpComplete) {
    // Shared by all the landing callbacks, so that they count together and can tell the first
    // landing from the last.
    const auto landed = std::make_shared<int>(0);
    const int count = int(tokens.size());
    for (int k = 0; k < count; ++k) {
        const Ref<BattlePassTokenImage> token = tokens[size_t(k)];
        if (!token || !target) continue;
        // The target's place is read once, when the jumps are set up; a target that moves later is
        // not followed.
        const Vec3 to = _tokenContainer->InverseTransformPoint(target->Position());
        tween::LocalJump(token->node, to, _jumpPower, 1, _jumpDur)
            .Eased(Ease::OutCubic)
            .Delayed(float(k) * _jumpInterval)
            .Unscaled()
            .OwnedBy(this)
            .OnComplete([this, token, landed, count, onFirstJumpComplete] {
                Tick(SoundName::TokenCollect);
                if (token) token->Hide(_fadeDuration);
                const int done = ++*landed;
                if (done == 1 && onFirstJumpComplete) onFirstJumpComplete();
                if (done == count) OnLastJumpCompleted.Raise();
            });
    }
}

void TokenAnimator::AnimateTokens(int xpGain, Ref<Node> progressBarTransform, Action onFirstJumpComplete) {
    // With no tokens to fly, the first-landing action runs at once, so that whatever waits for it
    // is not held up. The last-spawn and last-landing events are not raised in this case.
    if (xpGain <= 0 || !progressBarTransform || !_tokenContainer || !_tokenPrefab) {
        if (onFirstJumpComplete) onFirstJumpComplete();
        return;
    }
    StartRoutine(Plain(xpGain, progressBarTransform, std::move(onFirstJumpComplete)));
}

Routine TokenAnimator::Plain(int count, Ref<Node> target, Action onFirstJumpComplete) {
    const Vec3 basePos = BasePosition(*target);
    std::vector<Ref<BattlePassTokenImage>> tokens;
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await Seconds(_spawnInterval);
        tokens.push_back(Spawn(basePos, i == count - 1));
    }
    // One more interval plus the growing time, so the last token has reached its full size before
    // the jumps begin.
    co_await RealSeconds(_spawnInterval + _spawnScaleDur);
    JumpAll(std::move(tokens), target, std::move(onFirstJumpComplete));
}

void TokenAnimator::AnimateTokensDoubleFlow(int baseXp, Ref<Node> progressBarTransform, Ref<Node> x2Root,
                                            Ref<ui::Particles> doubleParticle, Action onFirstJumpComplete) {
    if (baseXp <= 0 || !progressBarTransform || !_tokenContainer || !_tokenPrefab) {
        if (onFirstJumpComplete) onFirstJumpComplete();
        return;
    }
    // Without a mark to show, the same total flies in one batch: a base of 3 gives 6 tokens either
    // way.
    if (!x2Root) return AnimateTokens(2 * baseXp, progressBarTransform, std::move(onFirstJumpComplete));
    StartRoutine(Doubled(baseXp, progressBarTransform, x2Root, doubleParticle, std::move(onFirstJumpComplete)));
}

Routine TokenAnimator::Doubled(int baseXp, Ref<Node> target, Ref<Node> x2Root, Ref<ui::Particles> particle,
                               Action onFirstJumpComplete) {
    const Vec3 basePos = BasePosition(*target);
    std::vector<Ref<BattlePassTokenImage>> tokens;
    for (int i = 0; i < baseXp; ++i) {
        if (i > 0) co_await Seconds(_spawnInterval);
        // Never flagged as last, because the second batch is still to come; only its final token
        // raises the event.
        tokens.push_back(Spawn(basePos, false));
    }
    co_await Seconds(_spawnInterval + _spawnScaleDur);

    Vec3 centroid = basePos;
    if (!tokens.empty()) {
        Vec3 sum{};
        // The mark aims at the average place of the scattered tokens. One that has gone counts as
        // standing at the base position, which keeps the divisor right.
        for (const Ref<BattlePassTokenImage>& token : tokens) sum += token ? token->node.LocalPosition() : basePos;
        centroid = sum / float(tokens.size());
    }
    PlayMark(x2Root, particle, basePos - Vec3(MarkLeftOfTokens, 0, 0), centroid, target);

    co_await Seconds(SecondBatchAfter);
    for (int j = 0; j < baseXp; ++j) {
        if (j > 0) co_await Seconds(_spawnInterval);
        // Added to the same list, so JumpAll staggers and counts both batches as one, the first
        // batch leading.
        tokens.push_back(Spawn(basePos, j == baseXp - 1));
    }
    co_await Seconds(_spawnInterval + _spawnScaleDur);
    JumpAll(std::move(tokens), target, std::move(onFirstJumpComplete));
}

void TokenAnimator::PlayMark(Ref<Node> x2Root, Ref<ui::Particles> particle, Vec3 from, Vec3 centroid,
                             Ref<Node> target) {
    Node& mark = *x2Root;
    // The start and the centroid are in the container's coordinates, so the mark must be its child
    // before either is used.
    mark.SetParent(*_tokenContainer, true);
    mark.SetAsLastSibling();
    mark.SetLocalPosition(from);
    mark.SetLocalScale(0);
    mark.SetActive(true);
    tween::Sequence(this)
        .Append(tween::Scale(mark, MarkGrowScale, MarkGrowSeconds).Eased(Ease::OutBack).OnStart([] {
            Tick(SoundName::TokenAppear);
        }))
        .Append(tween::Scale(mark, 1, MarkSettleSeconds).Eased(Ease::InOutSine))
        .Append(tween::LocalJump(mark, centroid, MarkJumpPower, 1, MarkJumpSeconds).Eased(Ease::OutCubic))
        .AppendCallback([this, x2Root, particle, centroid, target] {
            Tick(SoundName::TokenCollect);
            // The mark is hidden, not destroyed, so it can be used for another doubling. The
            // checks here allow for nodes that went away while the mark was moving.
            if (x2Root) x2Root->SetActive(false);
            if (particle) {
                particle->node.SetParent(*_tokenContainer, true);
                particle->node.SetAsLastSibling();
                particle->node.SetLocalPosition(centroid);
                particle->Play();
            }
            if (target) tween::PunchScale(*target, LandingPunch, LandingPunchSeconds, 1, 0.5f);
        });
}

}  // namespace vintral
