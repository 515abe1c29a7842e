#pragma once

#include "game/events/quest/ButtonQuestMultiplierBar.h"

namespace vintral {

/// The multiplier's bar on the popups that warn of leaving a level: over and over, the marker drops from the
/// multiplier held now to the first step, which is what giving up would do.
class ButtonQuestMultiplierBarLooper final : public Component {
public:
    /// Adds a bar to `parent` and loops on it.
    static Ref<ButtonQuestMultiplierBarLooper> Build(Node& parent, float width);

    void Play();
    void Stop();

    ButtonQuestMultiplierBar bar;
    float loopDelay = 0.35f;
    float animDuration = 1;

private:
    void OnDisable() override { Stop(); }
    Routine Loop();
    Routine Drop(int from, int to);
    void SetHeader(int multiplier);
    void KillTweens();

    RoutineHandle _loopRoutine;
    Sequence _valueTween;
};

}  // namespace vintral
