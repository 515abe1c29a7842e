#pragma once

#include <map>

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace vintral {

class GridManager;

/// For level design: how far apart the bobbins' colours of a level are, and which other colours could stand in for
/// one of them.
class LevelColorAnalyzer final : public Component {
public:
    /// Raised where the designer's console is cleared, before the suggestions are logged.
    static inline Event<> ConsoleCleared;

    /// Finds the board, collects its colours, and logs the closest other colour to each.
    void Analyze();
    /// The colours, outside the level's own, that are more than 20 from every colour of the level but the selected
    /// one, best first. Needs an Analyze before it.
    void SuggestReplacementsForSelectedColor();

    /// Each of `colorsToCompare` with its difference from `color`, as their bobbins show them.
    std::map<BobbinColor, float> CompareColors(BobbinColor color,
                                               const std::vector<BobbinColor>& colorsToCompare) const;
    /// 0 for the same colour, up to 100; alpha counts for nothing.
    static float ColorDifference(Color col1, Color col2);
    /// Of hue and saturation, 0..100; brightness counts for nothing.
    static float HSVDifference(Vec3 col1, Vec3 col2);

    Ref<GridManager> gridManager;
    std::vector<BobbinColor> colorsInLevel;
    BobbinColor selectedColor = BobbinColor::Pink;

private:
    static Color MainColor(BobbinColor color);
};

}  // namespace vintral
