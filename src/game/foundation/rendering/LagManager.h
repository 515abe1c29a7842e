#pragma once

#include "game/foundation/Singleton.h"

namespace engine {
class ParticleSystem;
class Rope;
}  // namespace engine

namespace vintral {

class CoinSpawner;
class HQText;
class ScissorObject;

/// Shaders, letters and pictures are made when they are first drawn, which would make the game stutter just when
/// something happens. This draws them once behind the loading cover.
class LagManager final : public Singleton<LagManager> {
public:
    static Ref<LagManager> Build(Node& parent);

    /// Once in a run: every kind of material, the alphabet, the common pictures and the effects on them.
    void StartSessionLagControl();
    /// Before the very first level: whole effects, in motion.
    void StartLagControl();

private:
    void CloseLagControl();
    void ShowSamples(bool isShown);
    void ShowEffects(bool isShown);

    static inline Static<bool> _startHandledForSession{false};

    Ref<Node> materialSamples;
    Ref<Node> glowFilterObject;
    std::vector<Ref<ParticleSystem>> particleSystems;
    Ref<Node> rope;
    Ref<Rope> obiSolver;
    Ref<ScissorObject> scissorObject;
    Ref<Node> uILagObjectsParent;
    Ref<HQText> hqText;
    Ref<CoinSpawner> coinSpawner;
    bool _wasCoverShown = false;
};

}  // namespace vintral
