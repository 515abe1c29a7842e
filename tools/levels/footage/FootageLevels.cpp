/*
 * Turns numbered sketches into stored showcase levels, each with a solution that has won. Making
 * and checking both build the text from the sketch and hand a copy with a campaign id to the
 * inspection and the proof. Making searches for a solution and stores it, while checking replays
 * the stored one.
 */
#include "levels/footage/FootageLevels.h"

#include "engine/json/Json.h"
#include "game/levels/format/LevelFile.h"
#include "levels/Campaign.h"
#include "levels/play/Trials.h"
#include "levels/review/Inspection.h"
#include "playtest/Failure.h"
#include "playtest/board/LevelSketch.h"

using namespace engine;
using playtest::Fail;

namespace levels::footage {

int FootageLevelCount() {
    return vintral::LevelFile::FootageCount;
}

std::filesystem::path SketchPath(int number) {
    return ProjectFile(fmt::format("tools/levels/recipes/footage/{}.level", number));
}

std::filesystem::path FootageLevelPath(int number) {
    return ProjectFile(fmt::format("assets/levels/footage/{}.json", number));
}

std::filesystem::path FootageSolutionPath(int number) {
    return ProjectFile(fmt::format("tests/solutions/footage/{}.txt", number));
}

// Ids run on from `FootageFirstId`: number 1 takes that id itself, and number 3 the one two above
// it.
std::string MakeLevel(int number) {
    return playtest::LevelFromSketch(vintral::LevelFile::FootageFirstId + number - 1, ReadText(SketchPath(number)));
}

Level AsCampaignLevel(const std::string& text) {
    // The last level of the campaign: every obstacle has been introduced by then, and no tutorial waits there.
    const int id = LevelCount();
    Json level = Json::Parse(text);
    level.Set("level_id", Json(id));
    return {id, level.Dump()};
}

void MakeFootageLevel(int number) {
    const std::string text = MakeLevel(number);
    const Level level = AsCampaignLevel(text);
    Inspect(level);
    const std::optional<Solution> solution = FindNaiveSolution(level);
    if (!solution) Fail("the naive player never wins it");
    Prove(level, *solution);
    // Both files are written only after the proof, so a level that fails leaves the stored pair as
    // it was. The text keeps its own id, not the campaign's.
    WriteText(FootageLevelPath(number), text);
    WriteText(FootageSolutionPath(number), *solution);
}

void CheckFootageLevel(int number) {
    const std::string text = ReadText(FootageLevelPath(number));
    if (text != MakeLevel(number)) Fail("its sketch gives another file than the stored one");
    const Level level = AsCampaignLevel(text);
    Inspect(level);
    Prove(level, ReadText(FootageSolutionPath(number)));
}

}  // namespace levels::footage
