#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace vintral {

class LeagueVisualConfigSO;

/// The first try's double on the warnings of leaving a level: a batch of the league's crowns pops up, an x2 mark pops
/// and jumps onto them, a second batch pops up, over and over.
class LeagueFirstTryAnimationLooper final : public Component {
public:
    /// Adds the crowns' anchor and the x2 mark to `parent`.
    static Ref<LeagueFirstTryAnimationLooper> Build(Node& parent, std::shared_ptr<LeagueVisualConfigSO> themes);

    /// Only while it is shown: starts again from an empty anchor.
    void Play();
    /// Takes the crowns away and puts the mark back, hidden.
    void Stop();
    int CrownCount() const { return static_cast<int>(_spawnedCrowns.size()); }

    std::shared_ptr<LeagueVisualConfigSO> visualConfig;
    Ref<Node> spawnAnchor;
    Ref<Node> crownTemplate;
    Ref<Node> x2Root;
    int firstBatchCrownCount = 3;
    int secondBatchCrownCount = 3;
    float crownSpawnInterval = 0.06f;
    Vec2 crownSpawnSpread{15, 5};
    float crownScaleDuration = 0.12f;
    float x2Pop1Duration = 0.18f;
    float x2Pop2Duration = 0.1f;
    float x2PopScale = 1.2f;
    float x2JumpDuration = 0.3f;
    float x2JumpPower = 80;
    float endHoldDuration = 0.35f;
    float loopGap = 0.05f;

private:
    void OnDisable() override { Stop(); }
    Routine Loop();
    /// Waits after each crown, then for the batch's pop; gives the batch.
    Routine SpawnBatch(int count, std::vector<Ref<Node>>& batch);
    void SpawnCrown(std::vector<Ref<Node>>& batch);
    void RemoveCrowns();
    void CaptureX2Initial();
    void ResetX2();
    void ResolveCrownSprite();

    RoutineHandle _loopRoutine;
    std::vector<Ref<Node>> _spawnedCrowns;
    Vec3 _x2InitialLocalPos{};
    Vec3 _x2InitialScale{1, 1, 1};
    bool _x2InitialCaptured = false;
    Sprite _resolvedCrownSprite;
    /// The scatter is for show: it takes nothing from the game's shared numbers.
    RandomGenerator _spread{7};
};

}  // namespace vintral
