#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine::ui {
class Particles;
}

namespace vintral {

class BattlePassTokenImage;

/// Shows a token for each point a won level brought beside the pass's button, and makes them jump into it.
class TokenAnimator final : public Component {
public:
    void AnimateTokens(int xpGain, Ref<Node> progressBarTransform, Action onFirstJumpComplete);
    /// Half the tokens, the x2 mark that joins them, then the other half.
    void AnimateTokensDoubleFlow(int baseXp, Ref<Node> progressBarTransform, Ref<Node> x2Root,
                                 Ref<ui::Particles> doubleParticle, Action onFirstJumpComplete);
    void SetTokenSprite(Sprite sprite) { _tokenSprite = sprite; }

    /// The last token has been shown, and has landed.
    Event<> OnLastSpawnCompleted;
    Event<> OnLastJumpCompleted;

    Ref<Node> _tokenContainer;
    std::function<Ref<BattlePassTokenImage>(Node& parent)> _tokenPrefab;
    float _spawnInterval = 0.1f;
    float _spawnScaleDur = 0.3f;
    float _spawnTargetScale = 1;
    float _jumpInterval = 0.1f;
    float _jumpDur = 0.3f;
    float _jumpPower = 30;
    /// How far left of the landing point the tokens gather.
    float _spawnOffsetX = 100;
    Vec2 _spread{15, 5};
    float _fadeDuration = 0.2f;
    Sprite _tokenSprite;

private:
    Routine Plain(int count, Ref<Node> target, Action onFirstJumpComplete);
    Routine Doubled(int baseXp, Ref<Node> target, Ref<Node> x2Root, Ref<ui::Particles> particle,
                    Action onFirstJumpComplete);
    Vec3 BasePosition(const Node& target) const;
    Ref<BattlePassTokenImage> Spawn(Vec3 basePos, bool isLast);
    void JumpAll(std::vector<Ref<BattlePassTokenImage>> tokens, Ref<Node> target, Action onFirstJumpComplete);
    /// Its own, so that the looks take nothing from the game's shared sequence.
    RandomGenerator _scatter{1};

    void PlayMark(Ref<Node> x2Root, Ref<ui::Particles> particle, Vec3 from, Vec3 centroid, Ref<Node> target);
};

}  // namespace vintral
