#pragma once

#include "game/levels/format/LevelEditor.h"
#include "support/AppTest.h"

namespace vintral {
class GridCell;
}

/// An app whose scene holds the board's managers and the level builder, and nothing of the menus.
class BoardTest : public AppTest {
protected:
    BoardTest();

    /// An empty board, as after a scene load.
    void ResetBoard();
    /// The text of an entry of "allObjects"; `members` is JSON without its braces.
    static std::string Entry(int oId, std::string_view className, std::string_view members);
    static std::string GridEntry(std::string_view members);
    static std::string FabricEntry();
    static vintral::LevelFile File(const std::vector<std::string>& entries);
    /// Builds a level of that grid and one fabric, and runs until its bobbins have opened.
    engine::Ref<vintral::LevelController> BuildGrid(std::string_view members);
    static vintral::GridCell& Cell(int index);

    engine::Ref<vintral::LevelEditor> builder;
};
