#include "playtest/board/LevelSketch.h"

#include "engine/core/Parse.h"
#include "engine/json/Record.h"
#include "game/board/fabrics/KnotsParent.h"
#include "game/board/grid/GridLayout.h"
#include "game/board/grid/GridManager.h"
#include "game/levels/format/LevelKinds.h"
#include "playtest/Args.h"
#include "playtest/Failure.h"

using namespace vintral;

namespace playtest {
namespace {

constexpr float FabricPitch = 1.1f;
constexpr float FabricZ = 3.5f;
/// A fabric's origin is its first knot.
constexpr float FabricHalfWidth = 0.4f;

int Number(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) Fail("expected a number in the level, not \"{}\"", text);
    return *number;
}

void Merge(Json& object, const Json& members) {
    for (const Json::Member& member : members.Members()) object.Set(member.name, member.value);
}

Json Record(int oId, Vec3 position, const Json& members) {
    const LevelKind* kind = LevelKind::Find(oId);
    if (!kind) Fail("there is no kind {}", oId);
    Json record = Json::Object().Set("$type", fmt::format("vintral.{}, Game", kind->className)).Set("oId", oId);
    Merge(record.Set("p", ToJsonValue(position)), members);
    return record;
}

class Sketch {
public:
    void ReadLine(std::string_view line) {
        const size_t brace = std::min(line.find('{'), line.size());
        Args words(line.substr(0, brace));
        if (words.AtEnd() || line[line.find_first_not_of(' ')] == '#') return;
        const Json members = brace < line.size() ? Json::Parse(line.substr(brace)) : Json::Object();
        switch (words.Choice({"row", "below", "grid", "fabric", "object"})) {
            case 0: ReadRow(words); break;
            case 1: ReadCells(words); break;
            case 2: Merge(_gridMembers, members); break;
            case 3: ReadFabric(words, members); break;
            default: ReadObject(words, members);
        }
    }

    std::string Write(int levelId) const {
        Json grid = ToJsonValue(_grid);
        Merge(grid, _gridMembers);
        Json objects = Json::Array().Add(Record(LevelKind::Grid, CellPosition(0, _grid.gridHeight - 1), grid));
        for (int i = 0; i < Count(_fabrics); ++i) {
            const float x = FabricPitch * (i - (Count(_fabrics) - 1) / 2.0f) - FabricHalfWidth;
            objects.Add(Record(LevelKind::Fabric, {x, 0, FabricZ}, _fabrics[i]));
        }
        for (const Placed& object : _objects) {
            const int width = std::max(_grid.gridWidth, 1);
            const Vec3 place = object.cell ? CellPosition(*object.cell % width, *object.cell / width) : Vec3(0);
            objects.Add(Record(object.oId, place, object.members));
        }
        return Json::Object().Set("level_id", levelId).Set("allObjects", objects).Dump();
    }

private:
    struct Placed {
        int oId;
        std::optional<int> cell;
        Json members;
    };

    Vec3 CellPosition(int column, int rowFromTop) const {
        return {column - (_grid.gridWidth - 1) / 2.0f, 0, GridManager::FrontBorderZ - rowFromTop};
    }

    void ReadRow(Args& words) {
        const int width = ReadCells(words);
        if (_grid.gridHeight++ > 0 && width != _grid.gridWidth) Fail("the level's rows differ in length");
        _grid.gridWidth = width;
    }

    int ReadCells(Args& words) {
        int count = 0;
        for (; !words.AtEnd(); ++count) {
            std::string word = words.Word();
            const int index = Count(_grid.bobbinIds);
            if (std::erase(word, '?')) _grid.questionIndexes.push_back(index);
            if (std::erase(word, '*')) _grid.iceIndexes.push_back(index);
            if (word == "#") _objects.push_back({LevelKind::Wall, index, {}});
            _grid.bobbinIds.push_back(word == "." || word == "#" ? NoColor : Number(word));
        }
        return count;
    }

    void ReadFabric(Args& words, const Json& members) {
        std::vector<int> knotIds;
        while (!words.AtEnd()) {
            const std::string word = words.Word();
            const size_t mark = std::min(word.find_first_of("x:"), word.size());
            const int times = mark < word.size() ? Number(word.substr(mark + 1)) : 1;
            const int knots = word[mark] == ':' ? times : times * KnotsParent::KnotsInBlock;
            knotIds.insert(knotIds.end(), knots, Number(word.substr(0, mark)));
        }
        Json& fabric = _fabrics.emplace_back(Json::Object());
        fabric.Set("gridWidth", KnotsParent::KnotsInRow).Set("gridHeight", Count(knotIds) / KnotsParent::KnotsInRow);
        Merge(fabric.Set("knotIds", ToJsonValue(knotIds)), members);
    }

    void ReadObject(Args& words, const Json& members) {
        Placed& object = _objects.emplace_back(words.Int(), std::nullopt, members);
        if (words.AtEnd()) return;
        words.Choice({"at"});
        object.cell = words.Int();
    }

    GridLayout _grid;
    Json _gridMembers = Json::Object();
    std::vector<Json> _fabrics;
    std::vector<Placed> _objects;
};

}  // namespace

std::string LevelFromSketch(int levelId, std::string_view sketch) {
    Sketch level;
    while (!sketch.empty()) {
        const size_t end = std::min(sketch.find_first_of(";\n"), sketch.size());
        level.ReadLine(sketch.substr(0, end));
        sketch.remove_prefix(std::min(end + 1, sketch.size()));
    }
    return level.Write(levelId);
}

}  // namespace playtest
