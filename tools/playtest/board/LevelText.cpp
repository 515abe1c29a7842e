/*
 * Writes a level as JSON, one line for each object: the grid, then the fabrics, then the rest.
 * Each line starts with its type, id and position, followed by the compacted members.
 */
#include "playtest/board/LevelText.h"

#include "engine/core/Strings.h"
#include "engine/json/Record.h"
#include "game/board/fabrics/KnotsParent.h"
#include "game/board/grid/GridManager.h"
#include "game/levels/format/LevelKinds.h"
#include "playtest/Failure.h"

using namespace vintral;

namespace playtest {
namespace {

constexpr double FabricPitch = 1.1;
constexpr float FabricZ = 3.5f;
/// A fabric's origin is its first knot.
constexpr double FabricHalfWidth = 0.4;

Json Merged(Json object, const Json& members) {
    for (const Json::Member& member : members.Members()) object.Set(member.name, member.value);
    return object;
}

/// Leaves out what the reader does without: empty lists, and the type names of inner records.
Json Compact(const Json& value) {
    if (!value.IsArray() && !value.IsObject()) return value;
    Json compact = value.IsArray() ? Json::Array() : Json::Object();
    for (const Json& item : value.Items()) compact.Add(Compact(item));
    for (const auto& [name, member] : value.Members()) {
        // Drops empty lists that are members, not those inside another list: {"a":[],"b":[[]]}
        // becomes {"b":[[]]}.
        if (name != "$type" && !(member.IsArray() && member.Items().empty())) compact.Set(name, Compact(member));
    }
    return compact;
}

std::string Line(int oId, Vec3 position, const Json& members) {
    const LevelKind* kind = LevelKind::Find(oId);
    if (!kind) Fail("there is no kind {}", oId);
    Json record = Json::Object().Set("$type", fmt::format("vintral.{}, Game", kind->className)).Set("oId", oId);
    // Compacting comes before merging, so a $type among the members never meets the one set above.
    return Merged(record.Set("p", ToJsonValue(position)), Compact(members)).Dump();
}

}  // namespace

Vec3 LevelText::CellPosition(int cell) const {
    // At least 1, so that a level without rows does not divide by zero.
    const int width = std::max(grid.gridWidth, 1);
    // Columns are centred on x = 0 and rows go back by 1. With width 4, cell 5 is column 1 of row
    // 1: x = -0.5, z = FrontBorderZ - 1.
    return {cell % width - (width - 1) / 2.0f, 0, GridManager::FrontBorderZ - cell / width};
}

void LevelText::AddFabric(const std::vector<int>& knotIds, const Json& members) {
    Json fabric = Json::Object();
    fabric.Set("gridWidth", KnotsParent::KnotsInRow).Set("gridHeight", Count(knotIds) / KnotsParent::KnotsInRow);
    fabrics.push_back(Merged(fabric.Set("knotIds", ToJsonValue(knotIds)), members));
}

std::string LevelText::Write(int levelId) const {
    // The grid's origin is the first cell of its last row: cell 8 for 3 rows of 4.
    const Vec3 bottomLeft = CellPosition((grid.gridHeight - 1) * grid.gridWidth);
    std::vector<std::string> lines{Line(LevelKind::Grid, bottomLeft, Merged(ToJsonValue(grid), gridMembers))};
    for (int i = 0; i < Count(fabrics); ++i) {
        // Centres the fabrics, then shifts each by half its width. Three of them get x = -1.5,
        // -0.4 and 0.7.
        const auto x = static_cast<float>(FabricPitch * (i - (Count(fabrics) - 1) / 2.0) - FabricHalfWidth);
        lines.push_back(Line(LevelKind::Fabric, {x, 0, FabricZ}, fabrics[i]));
    }
    for (const Object& object : objects) lines.push_back(Line(object.oId, object.position, object.members));
    return fmt::format("{{\"$type\":\"vintral.LevelJsonData, Game\",\"level_id\":{},\"allObjects\":[\n{}]}}\n", levelId,
                       Join(lines, ",\n"));
}

}  // namespace playtest
