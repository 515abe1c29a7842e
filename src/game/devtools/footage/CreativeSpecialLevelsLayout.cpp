/*
 * Builds the grid of showcase level buttons and, below it, the button back to the player's levels.
 */
#include "game/devtools/footage/CreativeControl.h"
#include "game/devtools/footage/CreativeSpecialLevels.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<CreativeSpecialLevels> CreativeSpecialLevels::Build(NodeArg overlay) {
    const CreativePanel panel(overlay, "specialLevels", "Showcase Levels", 720);
    return AssembleOn<CreativeSpecialLevels>(*panel.frame, [&](CreativeSpecialLevels& self, Node&) {
        constexpr float Cell = (CreativeRowWidth - 60) / 4;
        const kit::Widget grid = kit::Grid(panel.rows, 4, {Cell, 140}, {20, 20});
        // The place in levelButtons is the level's index, so the buttons must be added in level
        // order. Names and captions are one higher: index 0 is "specialLevel1", captioned "1".
        for (int index = 0; index < LevelFile::FootageCount; ++index) {
            self.levelButtons.push_back(CreativeButton(grid, fmt::format("specialLevel{}", index + 1),
                                                       std::to_string(index + 1), kit::Neutral, Cell));
        }
        self.normalLevelsBtn = CreativeButton(panel.rows, "normalLevelsBtn", "Player's Levels", kit::Go, 600);
    });
}

}  // namespace vintral
