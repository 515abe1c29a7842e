/*
 * Checks a level from its JSON text alone, without playing it. Inspect compares the stored id,
 * then balances the knots held by the fabrics against those the grid's bobbins ask for, then holds
 * the obstacles to the levels that introduce them. HasObstacle and WithoutObstacle find or strip
 * an obstacle by the same pair, a record's oId and a member name. A broken rule throws through
 * Fail, so the first one found ends the inspection.
 */
#include "levels/review/Inspection.h"

#include "engine/json/Record.h"
#include "game/board/fabrics/FabricRecords.h"
#include "game/foundation/config/BuiltInLists.h"
#include "game/levels/format/LevelKinds.h"
#include "levels/fabric/Plan.h"

using namespace vintral;
using playtest::Fail;

namespace levels {
namespace {

/// The members of a fabric's record that hold knots.
struct StoredFabric {
    int gridWidth = 0;
    std::vector<int> knotIds;
    std::vector<fabric::GarageModeControl> garageModeControls;
    std::vector<fabric::LayeredFabricControl> layeredFabricControlDataList;
    JSON_MEMBERS(gridWidth, knotIds, garageModeControls, layeredFabricControlDataList)
};

template <class Record>
Record Read(const Json& json) {
    Record record;
    ReadJson(json, record);
    return record;
}

std::vector<Json> RecordsOfKind(const Level& level, int oId) {
    std::vector<Json> records = Json::Parse(level.text)["allObjects"].Items();
    std::erase_if(records, [oId](const Json& record) { return record["oId"].AsInt() != oId; });
    return records;
}

KnotsByColor KnotsStored(const Level& level) {
    KnotsByColor knots;
    for (const Json& record : RecordsOfKind(level, LevelKind::Fabric)) {
        const auto fabric = Read<StoredFabric>(record);
        for (const int color : fabric.knotIds) ++knots[color];
        for (const auto& garage : fabric.garageModeControls) {
            for (const auto& [color, count] : garage.knotControls)
                knots[static_cast<int>(color)] += RowsInBlock * count;
        }
        for (const auto& stack : fabric.layeredFabricControlDataList) {
            // A stack takes its colour from the first knot of row `index`: with a gridWidth of 10,
            // index 3 reads knotIds[30]. Its layers come on top of the knots already counted from
            // knotIds, and at() throws when the place is past the end.
            knots[fabric.knotIds.at(stack.index * fabric.gridWidth)] += KnotsInBlock * stack.layerCount;
        }
    }
    return knots;
}

void CheckBalance(const Level& level) {
    KnotsByColor surplus = KnotsStored(level);
    const auto grid = Read<GridLayout>(RecordsOfKind(level, LevelKind::Grid).at(0));
    // Subtracting through [] also makes an entry for a colour that no fabric holds: 0 stored and 9
    // wanted leave -9, which fails just as a surplus does.
    for (const auto& [color, knots] : KnotsWanted(grid)) surplus[color] -= knots;
    for (const auto& [color, knots] : surplus) {
        if (knots != 0) Fail("colour {} is out of balance by {} knots", color, knots);
    }
}

void CheckIntroductions(const Level& level) {
    for (int i = 0; i < Count(Obstacles()); ++i) {
        const Obstacle& obstacle = Obstacles()[i];
        // Obstacles() and manualMechanicIds are matched by place, so reordering one means
        // reordering the other. Levels after the introduction may have the obstacle or not.
        const int introduction = BuiltInLists::manualMechanicIds.at(i);
        if (level.id < introduction && HasObstacle(level, obstacle)) {
            Fail("it has {}, which level {} introduces", obstacle.name, introduction);
        }
        if (level.id == introduction && !HasObstacle(level, obstacle)) Fail("it should introduce {}", obstacle.name);
    }
}

}  // namespace

KnotsByColor KnotsWanted(const GridLayout& grid) {
    KnotsByColor knots;
    const auto addBobbins = [&](const std::vector<int>& colors) {
        for (const int color : colors) knots[color] += KnotsInBobbin;
    };
    // Refers to the count of the colour that the cell has in bobbinIds, so the records below
    // correct what that list has already added.
    const auto onCell = [&](int cell) -> int& { return knots[grid.bobbinIds.at(cell)]; };

    addBobbins(grid.bobbinIds);
    for (const auto& pipe : grid.pipeModes) addBobbins(pipe.bobbinIds);
    for (const auto& box : grid.wickerModes) addBobbins(box.bobbinIds);
    for (const auto& hatch : grid.hatchModeDataList) addBobbins(hatch.bobbinIds);
    for (const auto& outer : grid.doubleBobbinModeDataList) addBobbins({outer.bobbinId});
    for (const auto& layered : grid.layeredBobbinModeDataList) {
        // The cell's own bobbin is counted above, so a currentLayerCount of 2 makes it three
        // bobbins' worth.
        onCell(layered.currentCellIndex) += KnotsInBobbin * layered.currentLayerCount;
    }
    for (const auto& halves : grid.halfBobbinModeDataList) onCell(halves.currentCellIndex) -= KnotsInBobbin;
    // Multiplied before it is divided, as 2 / 3 alone is 0 in whole numbers: a bobbin of 9 knots
    // would lose 6 and keep 3.
    for (const auto& third : grid.mergeBobbinModeDataList) onCell(third.currentCellIndex) -= KnotsInBobbin * 2 / 3;
    // Comes last, since the steps above count NoColor entries like any other colour.
    knots.erase(NoColor);
    return knots;
}

bool HasObstacle(const Level& level, const Obstacle& obstacle) {
    return std::ranges::any_of(RecordsOfKind(level, obstacle.oId), [&](const Json& record) {
        const Json& member = record[obstacle.member];
        // Without a member name, a record of the right oId is enough. With one, an empty list or a
        // false flag does not count as having the obstacle.
        return obstacle.member.empty() || !member.Items().empty() || member.AsBool() == true;
    });
}

Level WithoutObstacle(const Level& level, const Obstacle& obstacle) {
    Json root = Json::Parse(level.text);
    Json records = Json::Array();
    for (const Json& record : root["allObjects"].Items()) {
        // An obstacle without a member name is the whole record, which is left out. Otherwise only
        // the member goes, and the record keeps its place among the others.
        if (record["oId"].AsInt() != obstacle.oId) {
            records.Add(record);
        } else if (!obstacle.member.empty()) {
            Json bare = record;
            bare.Remove(obstacle.member);
            records.Add(std::move(bare));
        }
    }
    root.Set("allObjects", std::move(records));
    return {level.id, root.Dump()};
}

void Inspect(const Level& level) {
    if (Json::Parse(level.text)["level_id"].AsInt() != level.id) Fail("its level_id is not its name");
    CheckBalance(level);
    CheckIntroductions(level);
}

}  // namespace levels
