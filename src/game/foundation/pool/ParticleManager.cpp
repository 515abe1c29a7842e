/*
 * Lends particle effects from two lists of resting ones and takes them back through the Add
 * methods. Question particles are also counted while they are out, which caps them; completion
 * particles have no limit.
 */
#include "game/foundation/pool/ParticleManager.h"

#include "game/board/bobbins/BobbinCompletedParticle.h"
#include "game/board/bobbins/QuestionParticle.h"

namespace vintral {
namespace {

template <class Particle>
Ref<Particle> TakeOrBuild(std::vector<Ref<Particle>>& resting, Node& parent) {
    return resting.empty() ? Particle::Build(parent) : TakeAt(resting, 0);
}

}  // namespace

Ref<BobbinCompletedParticle> ParticleManager::GetBobbingCompletedParticle() {
    return TakeOrBuild(bobbinCompletedParticles, node);
}

void ParticleManager::AddBobbingCompletedParticle(Ref<BobbinCompletedParticle> particle) {
    bobbinCompletedParticles.push_back(particle);
}

Ref<QuestionParticle> ParticleManager::GetQuestionParticle() {
    // With 12 out, the next request gets null and leaves the count alone, so callers must check
    // the result.
    if (_currentQuestionParticleCount >= MaxQuestionParticles) return nullptr;
    ++_currentQuestionParticleCount;
    return TakeOrBuild(questionParticles, node);
}

void ParticleManager::AddQuestionParticle(Ref<QuestionParticle> particle) {
    questionParticles.push_back(particle);
    // Pairs with the increment in GetQuestionParticle, so return each borrowed particle exactly
    // once.
    --_currentQuestionParticleCount;
}

}  // namespace vintral
