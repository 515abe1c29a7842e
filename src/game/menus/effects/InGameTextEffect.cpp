/*
 * Counts bobbins completed in quick succession and shows one word for the final count. Every
 * completion restarts the CheckCombo routine, so only the last one of a run gets to show praise,
 * by copying a hidden template.
 */
#include "game/menus/effects/InGameTextEffect.h"

#include "game/kit/Theme.h"
#include "game/menus/effects/TextEffect.h"

namespace vintral {

Ref<InGameTextEffect> InGameTextEffect::Build(Node& parent) {
    return Assemble<InGameTextEffect>(parent, "InGameTextEffect", [](InGameTextEffect& effects, Node& root) {
        effects.spawnPoint = root.AddChild("spawnPoint", {0, 0.5f, -1.6f});
        effects.niceEffect = TextEffect::Build(root, "Nice!", kit::Go);
        effects.greatEffect = TextEffect::Build(root, "Great!", kit::Orange);
        effects.perfectEffect = TextEffect::Build(root, "Perfect!", kit::Accent);
    });
}

void InGameTextEffect::BobbinCompleted() {
    // Completions at 0, 0.08 and 0.16 seconds count as three, since each gap is measured from the
    // one before and not from the first.
    currentCombo = Time::Now() - lastPickupTime <= comboTimeWindow ? currentCombo + 1 : 1;
    lastPickupTime = Time::Now();
    StopAllRoutines();
    StartRoutine(CheckCombo());
}

Routine InGameTextEffect::CheckCombo() {
    co_await Seconds(effectCheckDelay);
    co_await Seconds(comboTimeWindow - effectCheckDelay);
    // The count is reset as it is read. One bobbin, or five and more, yields no effect.
    if (const Ref<TextEffect> effect = EffectFor(std::exchange(currentCombo, 0))) {
        Node& copy = effect->node.Copy(node).SetPosition(spawnPoint->Position());
        copy.Get<TextEffect>()->Show();
        copy.DestroyAfter(2);
    }
}

Ref<TextEffect> InGameTextEffect::EffectFor(int combo) const {
    switch (combo) {
        case 2: return niceEffect;
        case 3: return greatEffect;
        case 4: return perfectEffect;
        default: return {};
    }
}

}  // namespace vintral
