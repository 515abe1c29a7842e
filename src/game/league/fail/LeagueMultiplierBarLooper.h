#pragma once

#include <vector>

#include "game/Game.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeagueManager;

/// The All Stars multiplier's bar on the warnings of leaving a level: over and over, the marker slides from the
/// multiplier held now down to the first step, which is what giving up would do.
class LeagueMultiplierBarLooper final : public Component {
public:
    /// Adds the bar to `parent` and loops on it.
    static Ref<LeagueMultiplierBarLooper> Build(Node& parent);

    void Play();
    void Stop();
    /// The marker's place for a multiplier: one of five along the bar.
    float MarkerX(int multiplier) const;

    Ref<ui::RectTransform> currentMultiplierImage;
    /// The steps' labels, left to right.
    std::vector<Ref<ui::Text>> multiplierBarTexts;
    float loopDelay = 0.35f;
    float animDuration = 1;

private:
    void OnDisable() override { Stop(); }
    void SetMultiplierBarTexts();
    void SetHeader(int multiplier);
    void KillTweens();
    Routine Loop();
    Routine PlayMultiplierBarSequence(int previousMultiplier, int newMultiplier);

    Ref<LeagueManager> _manager;
    RoutineHandle _loopRoutine;
    Tween _iconTween;
};

}  // namespace vintral
