// Damaged level files must never crash or hang the game. Every run plays the same ones; for a longer search set
// VINTRAL_FUZZ_ROUNDS, and VINTRAL_FUZZ_FIRST to begin at another round or to repeat one.

#include <unistd.h>

#include "engine/core/Fault.h"
#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/TouchManager.h"
#include "game/levels/format/LevelController.h"
#include "game/levels/format/LevelJsonData.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using LevelFuzzTest = BoardTest;

// Also the mark of an ordinary run: with any other number of rounds, each round prints its number
// before it starts.
constexpr int DefaultRounds = 120;
/// A round takes milliseconds. The alarm's signal ends the run.
constexpr int HangSeconds = 60;

// A variable that is not set and one that is not a number both give the fallback.
int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? ParseInt(value).value_or(fallback) : fallback;
}

LevelFile EveryKind() {
    return LevelFile::Read(Paths::Asset("../tests/fixtures/every_kind.json"));
}

/// Mostly changes of value, since a text that no longer parses never reaches the builder.
class Mutator {
public:
    // The same seed gives the same damage to the same text, which is what lets a single round be
    // repeated.
    explicit Mutator(int seed) : _random(seed) {}

    std::string Damage(const std::string& text) {
        Json level = Json::Parse(text);
        // Longer files take more changes. The upper end of the range is left out, so a text of
        // 3000 characters gets 1 to 12 changes and one under 300 gets 1 or 2.
        for (int count = _random.Range(1, 3 + Count(text) / 300); count > 0; --count) level = Changed(level, 0);
        std::string damaged = level.Dump();
        // One file in ten is damaged as raw text as well, to reach the parser and not only the
        // code behind it.
        if (_random.Range(0, 10) == 0) DamageBytes(damaged);
        return damaged;
    }

private:
    /// Seldom of another type, which costs the whole record.
    Json OddValue(const Json& old) {
        static constexpr std::array Extremes{"-1", "0", "39", "255", "100000", "2147483647", "-2147483648"};
        static constexpr std::array OtherTypes{"0.5", "1e30", "-1e30", "null", "true", "\"\"", "[]", "{}"};
        // One draw of twenty decides the kind of change: 0 gives another type, 1 to 5 an extreme
        // number, 6 to 12 a number from 0 to 7, and 13 to 19 one from 0 to 59. Lists and objects
        // are emptied and booleans are flipped before the numbers come into play, so for them only
        // the 0 matters.
        const int choice = _random.Range(0, 20);
        if (choice == 0) return Json::Parse(_random.Pick(OtherTypes));
        if (old.IsArray() || old.IsObject()) return old.IsArray() ? Json::Array() : Json::Object();
        if (old.AsText() == "true" || old.AsText() == "false") return Json(old.AsText() == "false");
        if (choice < 6) return Json::Parse(_random.Pick(Extremes));
        return Json(_random.Range(0, choice < 13 ? 8 : 60));
    }

    /// Walks down to one place and changes that.
    Json Changed(const Json& value, int depth) {
        // Stopping early is barred near the root, where it would empty the whole list of objects
        // in one stroke.
        const bool stopsHere = depth > 2 && _random.Range(0, 12) == 0;
        if (!stopsHere && !value.Items().empty()) return ChangedList(value.Items(), depth);
        if (stopsHere || value.Members().empty()) return OddValue(value);

        // At the root and in a typed list the last member is taken, which leads on into the
        // contents instead of to an id or a type name.
        const Json::Member& member = depth == 0 || value.Find("$values")
                                         ? value.Members().back()
                                         : value.Members()[_random.Range(0, Count(value.Members()))];
        // Works on a copy, so every step on the way back up rebuilds its own object around the
        // changed part.
        return Json(value).Set(member.name, Changed(member.value, depth + 1));
    }

    // The list must have at least one item, since an index is drawn from it. Changed sees to that
    // before it calls.
    Json ChangedList(std::vector<Json> items, int depth) {
        // The grid comes first, and holds most of what can go wrong.
        const int index = _random.Range(0, 3) == 0 ? 0 : _random.Range(0, Count(items));
        // Of twelve draws one removes the item, one repeats it at the end of the list, and the
        // other ten go deeper into it. Among the level's objects a repeat can give a second grid.
        switch (_random.Range(0, 12)) {
            case 0: items.erase(items.begin() + index); break;
            case 1: items.push_back(Json(items[index])); break;
            default: items[index] = Changed(items[index], depth + 1);
        }
        Json list = Json::Array();
        for (const Json& item : items) list.Add(item);
        return list;
    }

    // The text must not be empty. It is cut off, loses up to 199 characters, gains 5000 opening
    // brackets to try the parser's depth, or gets one byte of any value.
    void DamageBytes(std::string& text) {
        const int place = _random.Range(0, Count(text));
        switch (_random.Range(0, 4)) {
            case 0: text.resize(place); break;
            case 1: text.erase(place, _random.Range(1, 200)); break;
            case 2: text.insert(place, 5000, '['); break;
            default: text[place] = static_cast<char>(_random.Range(0, 256));
        }
    }

    RandomGenerator _random;
};

TEST_F(LevelFuzzTest, DamagedFilesBuildAndTakeTapsOrAreRefused) {
    const int first = Setting("VINTRAL_FUZZ_FIRST", 0);
    const int rounds = Setting("VINTRAL_FUZZ_ROUNDS", DefaultRounds);
    int built = 0;
    for (int round = first; round < first + rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // A crash prints no trace.
        if (rounds != DefaultRounds) fmt::print(stderr, "round {}\n", round);
        // Set anew in every round, which replaces the alarm before it, so the limit holds for one
        // round and not for the whole run.
        alarm(HangSeconds);
        ResetBoard();
        // Even rounds damage the fixture, odd ones walk through the shipped levels: round 7 takes
        // level 1 + 3, and the count wraps round at the last level.
        const LevelFile source =
            round % 2 ? LevelFile::Shipped(1 + round / 2 % LevelFile::ShippedCount()) : EveryKind();
        // Being refused is a proper end for a damaged file. Only a fault, a crash or a hang is a
        // failure.
        if (!builder->Generate({source.name, Mutator(round).Damage(source.text)})) continue;
        ++built;
        Wait(2.2);
        GridManager& grid = *GridManager::Instance();
        // Goes through a snapshot, because taps change the board while the loop runs. Each cell is
        // checked just before its own tap for the same reason.
        for (const Ref<GridCell>& cell : Snapshot(grid.GetAllGridCells())) {
            if (!cell->isAvailable || !cell->bobbinParent || TouchManager::IsHeldFast(*cell)) continue;
            grid.OnGridTapped(cell, true, false, false);
            Step(5);
        }
        Wait(0.5);
        for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
    }
    // Without this the last alarm would still go off later and end whichever test is running then.
    alarm(0);
    // Guards against a test that passes because every file was refused. The default 120 rounds
    // need 30 boards, while a single repeated round needs none, as 1 / 4 is 0.
    EXPECT_GE(built, rounds / 4) << "too few of the files reach the builder";
}

/// Everything that `expected` says is in `found` too, whether a list is bare or typed.
void ExpectKept(const Json& expected, const Json& found, const std::string& path) {
    if (expected.IsObject()) {
        // Goes by the expected members only, so extra ones in the written record, such as type
        // names, are no failure.
        for (const Json::Member& member : expected.Members()) {
            ExpectKept(member.value, found[member.name], path + "." + member.name);
        }
    } else if (expected.IsArray()) {
        const std::vector<Json>& items = found["$values"].Items();
        // Leaves this call on unequal lengths, before the loop could index past the shorter list.
        ASSERT_EQ(Count(items), Count(expected.Items())) << path;
        for (int i = 0; i < Count(items); ++i)
            ExpectKept(expected.Items()[i], items[i], fmt::format("{}[{}]", path, i));
    } else if (const std::optional<float> number = ParseFloat(expected.AsText())) {
        // Compared as numbers, so 1 and 1.0 count as equal.
        EXPECT_EQ(ParseFloat(found.AsText()), number) << path;
    } else {
        EXPECT_EQ(found.AsText(), expected.AsText()) << path;
    }
}

// The first rewriting may change the form of the text, so the second is compared with the first
// for exact text, and the first with the fixture for content alone.
TEST_F(LevelFuzzTest, TheRecordsOfEveryKindSurviveWritingAndReading) {
    const auto rewritten = [](const LevelFile& file) {
        LevelJsonData level;
        level.Read(file);
        return LevelFile{file.name, LevelJsonData::Write(level.level_id, level.allObjects)};
    };
    const LevelFile once = rewritten(EveryKind());
    EXPECT_EQ(rewritten(once).text, once.text);
    ExpectKept(Json::Parse(EveryKind().text)["allObjects"], Json::Parse(once.text)["allObjects"], "allObjects");
}

}  // namespace
}  // namespace vintral
