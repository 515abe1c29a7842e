#pragma once

#include <vector>

#include "game/Game.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class ButtonQuestManager;

/// The multiplier's ladder as the quest's panels draw it: a track with the five steps written under it, and a marker
/// with the multiplier on it that rides along the track.
struct ButtonQuestMultiplierBar {
    /// The most steps that a bar shows.
    static constexpr int ShownSteps = 5;

    Ref<ui::RectTransform> multiplierTrack;
    /// The marker.
    Ref<ui::RectTransform> currentMultiplierImage;
    Ref<ui::Text> multiplierText;
    std::vector<Ref<ui::Text>> multiplierBarTexts;

    static ButtonQuestMultiplierBar Build(Node& parent, float width, Color color);

    /// Writes "x{0}" under each of the first steps, as many as there are steps and labels, up to five.
    static void SetMultiplierBarTexts(const ButtonQuestManager* manager,
                                      const std::vector<Ref<ui::Text>>& multiplierBarTexts);
    /// The marker's x for `multiplier`, from the first step's place: its step × (track width + gap) / 5. A tablet's
    /// wider track leaves a wider gap.
    static float GetMultiplierX(const ButtonQuestManager* manager, int multiplier, float trackWidth);
    /// The same along this bar's track, 0 without one.
    float GetMultiplierX(const ButtonQuestManager* manager, int multiplier) const;
    /// Puts the marker at `multiplier`'s place, its height kept, and writes it.
    void Show(const ButtonQuestManager* manager, int multiplier) const;
    /// Counts the marker's text from one value to the other and moves the marker with it.
    Sequence Animate(Owner owner, const ButtonQuestManager* manager, int from, int to, float seconds) const;
};

}  // namespace vintral
