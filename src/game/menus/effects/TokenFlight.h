#pragma once

#include "engine/core/Random.h"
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

}  // namespace vintral::tokenflight
