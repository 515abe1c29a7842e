#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine::ui {
class Particles;
}

// The tokens of a win that a home screen button takes in at the landing: copies of a template grow one after another
// about a place, then jump into the button and fade away.
namespace vintral::tokenflight {

/// Calls `spawn` `count` times, one interval apart from `from` on; gives the time by which the last has grown.
float SpawnBatch(Component& owner, int count, float from, float interval, float growSeconds, const Action& spawn);

/// A copy of `tokenTemplate` under `container`, scattered about `centre` by up to `spread`, growing from nothing, with
/// the sound and the tap of a token that appears.
Node& SpawnToken(const Node& tokenTemplate, Node& container, Vec3 centre, Vec2 spread, float growSeconds,
                 RandomGenerator& random);

/// How a token jumps into its button.
struct Jump {
    float power = 120;
    float seconds = 0.35f;
    float fadeSeconds = 0.2f;
};

/// After `delay`, `token` jumps to `to`; as it lands it fades and goes, with the sound and the tap of a landing, and
/// `landed` runs. A token gone before its jump runs `gone` instead.
void JumpToken(Component& owner, float delay, Ref<Node> token, Vec3 to, Jump jump, Action landed, Action gone = {});

/// Plays an effect at a place of its parent, in front of its siblings.
void PlayParticles(const Ref<ui::Particles>& particles, Vec3 at);

/// What a home screen button that takes in a win's tokens keeps for them: how they grow, jump and fade, the tokens of
/// the flight under way, and the two moments that the landing waits on: the gate, once the flight has begun, and the
/// arrival, once the tokens are in or at once when nothing can be shown.
class ButtonTokens {
public:
    /// Raised once a flow has begun, after its delay.
    Event<> OnLandingGateReached;
    /// Raised once its tokens have arrived, or at once when it cannot be shown.
    Event<> OnLandingTokenCollected;

    void BeginLandingTracking(bool tokenExpected);
    void FireLandingGateOnce();
    void MarkTokenCollected();
    bool IsLandingTokenExpected() const { return _landingTokenExpected; }
    bool HasLandingTokenCollected() const { return _landingTokenCollected; }
    bool HasPendingAnimInFlight() const { return _pendingAnimInFlight; }

    Ref<Node> tokenJumpTarget;
    float tokenScaleDuration = 0.18f;
    float tokenJumpDuration = 0.35f;
    float tokenJumpPower = 120;
    float tokenPunchScaleAmount = 0.4f;
    float tokenPunchDuration = 0.4f;
    Ref<Node> tokenContainer;
    Ref<Node> tokenTemplate;
    float tokenSpawnInterval = 0.1f;
    /// The tokens appear this far left of where they land, so a negative one puts them on its right.
    float tokenSpawnOffsetX = 100;
    Vec2 tokenSpawnSpread{15, 5};
    float tokenJumpInterval = 0.1f;
    float tokenFadeDuration = 0.2f;

protected:
    ButtonTokens() = default;
    ~ButtonTokens() = default;

    /// Spawns `count` tokens of the flight about `centre`, one interval apart from `from` on; answers when the last
    /// has grown.
    float SpawnBatch(Component& owner, int count, float from, Vec3 centre);
    /// A token of the flight about `centre`, in `_tokenSprite` when one is set; none without a template.
    Node* SpawnToken(Vec3 centre);
    Jump TokenJump() const {
        return {.power = tokenJumpPower, .seconds = tokenJumpDuration, .fadeSeconds = tokenFadeDuration};
    }
    static void PlayParticles(const Ref<ui::Particles>& particles, Vec3 at) {
        tokenflight::PlayParticles(particles, at);
    }

    bool _pendingAnimInFlight = false;
    /// The picture of the tokens, where it is not the template's.
    Sprite _tokenSprite;
    std::vector<Ref<Node>> _flowTokens;
    /// The scatter of the tokens is for show: it takes nothing from the game's shared numbers.
    RandomGenerator _spread{1};

private:
    bool _landingGateFired = false;
    bool _landingTokenExpected = false;
    bool _landingTokenCollected = false;
};

}  // namespace vintral::tokenflight
