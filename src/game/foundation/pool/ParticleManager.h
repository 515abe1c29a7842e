#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class BobbinCompletedParticle;
class QuestionParticle;

/// Lends out the bobbins' two particle effects, making each when it is first needed.
class ParticleManager final : public Singleton<ParticleManager> {
public:
    static constexpr int MaxQuestionParticles = 12;

    Ref<BobbinCompletedParticle> GetBobbingCompletedParticle();
    void AddBobbingCompletedParticle(Ref<BobbinCompletedParticle> particle);
    /// None while all of them are playing.
    Ref<QuestionParticle> GetQuestionParticle();
    void AddQuestionParticle(Ref<QuestionParticle> particle);

private:
    /// Those at rest.
    std::vector<Ref<QuestionParticle>> questionParticles;
    std::vector<Ref<BobbinCompletedParticle>> bobbinCompletedParticles;
    /// Lent out.
    int _currentQuestionParticleCount = 0;
};

}  // namespace vintral
