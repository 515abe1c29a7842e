/*
 * Looks up a difficulty's name, colours and icon in a fixed table, and reads the current code from
 * LevelManager.
 */
#include "game/menus/difficulty/Difficulty.h"

#include "game/kit/Theme.h"
#include "game/levels/order/LevelManager.h"

namespace vintral {

const DifficultyLook& DifficultyLook::Of(int code) {
    static constexpr DifficultyLook Looks[] = {{"", kit::Neutral, kit::Go, ""},
                                               {"Hard", kit::Hard, kit::Hard, "flame"},
                                               {"Very Hard", kit::VeryHard, kit::VeryHard, "skull"},
                                               {"Extreme", kit::ExtremeHard, kit::Orange, "skull_flame"}};
    // Rows stand in code order. A code outside 1 to 3, such as -1 or 7, takes row 0 instead of
    // reading past the table.
    return Looks[IsHardDifficulty(code) ? code : 0];
}

int CurrentDifficulty() {
    return LevelManager::Instance()->currentDifficultyId;
}

}  // namespace vintral
