/*
 * Turns the short notation into a LevelText, which then writes the level file. LevelFromSketch
 * cuts the text into lines and hands them in order to one Sketch, which gathers cells, fabrics and
 * objects. Cells are numbered in the order they are read, and marks, walls and objects refer to
 * those numbers. Positions are worked out at the end, when the grid's width is known.
 */
#include "playtest/board/LevelSketch.h"

#include "engine/core/Parse.h"
#include "game/board/fabrics/KnotsParent.h"
#include "game/levels/format/LevelKinds.h"
#include "playtest/Args.h"
#include "playtest/Failure.h"
#include "playtest/board/LevelText.h"

using namespace vintral;

namespace playtest {
namespace {

int Number(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) Fail("expected a number in the level, not \"{}\"", text);
    return *number;
}

class Sketch {
public:
    void ReadLine(std::string_view line) {
        // With no brace, find gives npos, and min turns that into the whole line. Members are thus
        // optional on every kind of line.
        const size_t brace = std::min(line.find('{'), line.size());
        Args words(line.substr(0, brace));
        // AtEnd has to be asked first: on a blank line the search finds nothing and its result
        // would be no valid index.
        if (words.AtEnd() || line[line.find_first_not_of(' ')] == '#') return;
        const Json members = brace < line.size() ? Json::Parse(line.substr(brace)) : Json::Object();
        // The cases follow the order of the words in this list; change both together.
        switch (words.Choice({"row", "below", "grid", "fabric", "object"})) {
            case 0: ReadRow(words); break;
            case 1: ReadCells(words); break;
            case 2: AddGridMembers(members); break;
            case 3: ReadFabric(words, members); break;
            default: ReadObject(words, members);
        }
    }

    std::string Write(int levelId) const {
        // Works on a copy, so that writing twice does not add the objects twice.
        LevelText level = _level;
        for (const Placed& object : _objects) {
            level.objects.push_back(
                {object.oId, object.cell ? level.CellPosition(*object.cell) : Vec3(0), object.members});
        }
        return level.Write(levelId);
    }

private:
    struct Placed {
        int oId;
        std::optional<int> cell;
        Json members;
    };

    void AddGridMembers(const Json& members) {
        for (const Json::Member& member : members.Members()) _level.gridMembers.Set(member.name, member.value);
    }

    void ReadRow(Args& words) {
        const int width = ReadCells(words);
        // The first row has nothing to match and sets the width. Rows should come before any
        // "below" line, whose cells take numbers too but add no height.
        if (_level.grid.gridHeight++ > 0 && width != _level.grid.gridWidth) Fail("the level's rows differ in length");
        _level.grid.gridWidth = width;
    }

    int ReadCells(Args& words) {
        int count = 0;
        for (; !words.AtEnd(); ++count) {
            std::string word = words.Word();
            // Taken before the push, so it is this cell's own number. "row 0 1; row . 2?" gives
            // the ids 0, 1, NoColor, 2 and the question index 3.
            const int index = Count(_level.grid.bobbinIds);
            if (std::erase(word, '?')) _level.grid.questionIndexes.push_back(index);
            if (std::erase(word, '*')) _level.grid.iceIndexes.push_back(index);
            if (word == "#") _objects.push_back({LevelKind::Wall, index, {}});
            _level.grid.bobbinIds.push_back(word == "." || word == "#" ? NoColor : Number(word));
        }
        return count;
    }

    void ReadFabric(Args& words, const Json& members) {
        std::vector<int> knotIds;
        while (!words.AtEnd()) {
            const std::string word = words.Word();
            const size_t mark = std::min(word.find_first_of("x:"), word.size());
            const int times = mark < word.size() ? Number(word.substr(mark + 1)) : 1;
            // "2x3" is three blocks of colour 2, "2:3" is three knots, and a bare "2" is one
            // block. Without a mark, word[mark] reads the string's closing null, which is allowed.
            const int knots = word[mark] == ':' ? times : times * KnotsParent::KnotsInBlock;
            knotIds.insert(knotIds.end(), knots, Number(word.substr(0, mark)));
        }
        _level.AddFabric(knotIds, members);
    }

    void ReadObject(Args& words, const Json& members) {
        Placed& object = _objects.emplace_back(words.Int(), std::nullopt, members);
        // An object without "at" keeps no cell and is written at the origin.
        if (words.AtEnd()) return;
        words.Choice({"at"});
        object.cell = words.Int();
    }

    LevelText _level;
    std::vector<Placed> _objects;
};

}  // namespace

std::string LevelFromSketch(int levelId, std::string_view sketch) {
    Sketch level;
    while (!sketch.empty()) {
        // The cut ignores braces and comments: members must hold no semicolon or line break, and a
        // semicolon ends a # line as well.
        const size_t end = std::min(sketch.find_first_of(";\n"), sketch.size());
        level.ReadLine(sketch.substr(0, end));
        // The last piece has no separator behind it, so the step past it is capped at what is
        // left.
        sketch.remove_prefix(std::min(end + 1, sketch.size()));
    }
    return level.Write(levelId);
}

}  // namespace playtest
