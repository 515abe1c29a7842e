/*
 * Builds a scene of the board's managers and feeds it small levels written as JSON text. Entry
 * writes one object, File wraps the objects into a level, and BuildGrid hands that to the builder
 * found when the scene loaded.
 */
#include "support/BoardTest.h"

#include "game/board/Install.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/boosters/InstallBoosters.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/levels/Install.h"
#include "game/popups/InstallPopups.h"

using namespace vintral;

BoardTest::BoardTest() {
    ResetBoard();
}

void BoardTest::ResetBoard() {
    Restart();
    // Runs when the scene loads, so each ResetBoard finds a new builder, and a reference kept from
    // before belongs to the killed app.
    Scenes::Register("Board", [this](Node& root) {
        InstallConfiguration(root);
        InstallSound(root);
        InstallBoard(root);
        InstallBoosters(root);
        InstallPopups(root);
        InstallLevels(root);
        builder = root.GetInChildren<LevelEditor>();
    });
    Scenes::Load(0);
    Step(2);
}

std::string BoardTest::Entry(int oId, std::string_view className, std::string_view members) {
    // Doubled braces are fmt's way to write one. With id 1 and members "a":1 the entry ends in
    // "oId":1,"a":1}, so empty members would leave a stray comma.
    return fmt::format(R"({{"$type":"vintral.{}, Game","oId":{},{}}})", className, oId, members);
}

std::string BoardTest::GridEntry(std::string_view members) {
    return Entry(1, "GridManagerData", members);
}

std::string BoardTest::FabricEntry() {
    return Entry(2, "KnotHandlerData", R"("gridWidth":5,"gridHeight":12,"p":{"x":-0.4,"y":0,"z":3.5})");
}

LevelFile BoardTest::File(const std::vector<std::string>& entries) {
    return {"test.json", fmt::format(R"({{"level_id":9,"allObjects":{{"$values":[{}]}}}})", fmt::join(entries, ","))};
}

Ref<LevelController> BoardTest::BuildGrid(std::string_view members) {
    const Ref<LevelController> level = builder->Generate(File({GridEntry(members), FabricEntry()}));
    Wait(0.3);
    return level;
}

GridCell& BoardTest::Cell(int index) {
    // Throws for an index that the grid does not have.
    return *GridManager::Instance()->GetAllGridCells().at(index);
}
