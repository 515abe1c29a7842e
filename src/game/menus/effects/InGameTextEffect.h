/*
 * Declares the combo counter and its hidden word templates.
 */
#pragma once

#include "game/foundation/Singleton.h"

namespace vintral {

class TextEffect;

/// Praises two, three or four bobbins that fill up together.
class InGameTextEffect final : public Singleton<InGameTextEffect> {
public:
    static Ref<InGameTextEffect> Build(Node& parent);

    void BobbinCompleted();

private:
    // In seconds: both the longest gap within a combo and the quiet time before praise appears.
    static constexpr float comboTimeWindow = 0.1f;
    static constexpr float effectCheckDelay = 0.02f;

    Routine CheckCombo();
    Ref<TextEffect> EffectFor(int combo) const;

    // Where the copied words appear.
    Ref<Node> spawnPoint;
    Ref<TextEffect> niceEffect;
    Ref<TextEffect> greatEffect;
    Ref<TextEffect> perfectEffect;
    int currentCombo = 0;
    // Time of the latest completion, in seconds.
    double lastPickupTime = 0;
};

}  // namespace vintral
