/*
 * Turns a recipe's shape into a coloured board and puts its obstacles on it. Lay builds the cells,
 * colours them, and then places the obstacles in recipe order. Each attempt works on a copy of the
 * draft, which replaces the draft only if the placer agrees and the board stays playable. A placer
 * may therefore give up halfway without cleaning up.
 */
#include "levels/board/Draft.h"

#include "game/foundation/materials/Palette.h"
#include "game/levels/format/LevelKinds.h"
#include "levels/Obstacle.h"
#include "levels/Recipe.h"
#include "levels/board/Coloring.h"
#include "levels/board/Site.h"

using namespace vintral;

namespace levels {
namespace {

using Placer = bool (*)(Site&);

/// The clearest first.
constexpr LockColor LockColors[] = {LockColor::Yellow, LockColor::Red,      LockColor::Blue,
                                    LockColor::Green,  LockColor::Purple,   LockColor::Pink,
                                    LockColor::White,  LockColor::DarkBlue, LockColor::Gray};
/// Most obstacles come in several forms, of which a site tries one.
constexpr int TriesPerCell = 3;

/// The widest and the deepest boards are shown from a little further off, so that their tray clears a narrow screen's
/// sides and the booster buttons.
constexpr Vec2i CrampedSize{8, 7};
constexpr float WideCameraSize = 9.9f;

// Cells are numbered row by row from the top, so uses must be filled in this order. Any mark other
// than '#' and '.' becomes a bobbin.
Draft FromShape(const std::vector<std::string>& shape) {
    Draft draft;
    draft.level.grid.gridWidth = Count(shape.at(0));
    draft.level.grid.gridHeight = Count(shape);
    for (const std::string& row : shape) {
        for (const char mark : row) {
            draft.uses.push_back(mark == '#' ? Draft::Use::Wall : mark == '.' ? Draft::Use::Floor : Draft::Use::Free);
        }
    }
    // One cramped side is enough: a board 8 wide or 7 deep gets the wider camera.
    if (draft.Width() >= CrampedSize.x || draft.Height() >= CrampedSize.y)
        draft.design.Set("cameraSize", WideCameraSize);
    return draft;
}

// Every cell appears three times, so a board of 42 cells gives 126 anchors. The division yields 0,
// 0, 0, 1, 1, 1 and so on before the shuffle.
std::vector<int> ShuffledAnchors(const Draft& draft, RandomGenerator& random) {
    std::vector<int> anchors;
    anchors.reserve(TriesPerCell * draft.uses.size());
    for (int i = 0; i < TriesPerCell * Count(draft.uses); ++i) anchors.push_back(i / TriesPerCell);
    random.Shuffle(anchors);
    return anchors;
}

/// How far from the middle those cells lie that `after` has taken without their mirror images.
int Lopsidedness(const Draft& before, const Draft& after) {
    const auto isTaken = [&](int cell) { return before.uses[cell] != after.uses[cell]; };
    int distance = 0;
    for (int cell = 0; cell < Count(before.uses); ++cell) {
        // The way to the mirror cell in the same row: with width 7, column 1 gives 4 and so leads
        // to column 5. The middle column gives 0, so a cell there is its own mirror and adds
        // nothing.
        const int toMirror = before.Width() - 1 - 2 * (cell % before.Width());
        if (isTaken(cell) && !isTaken(cell + toMirror)) distance += std::abs(toMirror);
    }
    return distance;
}

/// As near to the middle as it fits.
bool PlaceOne(Draft& draft, Placer place, RandomGenerator& random) {
    std::optional<Draft> best;
    // Goes through all the anchors, since a later one may lie nearer the middle. Fresh random bits
    // for each let a repeated anchor try another form.
    for (const int anchor : ShuffledAnchors(draft, random)) {
        Draft trial = draft;
        Site site(trial, anchor, Site::Hand::Left, random.NextBits());
        if (!place(site) || !trial.IsPlayable()) continue;
        if (!best || Lopsidedness(draft, trial) < Lopsidedness(draft, *best)) best = std::move(trial);
    }
    if (best) draft = *best;
    return best.has_value();
}

/// One and its mirror image.
bool PlacePair(Draft& draft, Placer place, RandomGenerator& random) {
    for (const int anchor : ShuffledAnchors(draft, random)) {
        Draft trial = draft;
        // Both hands get the same seed, so that they make the same choices and come out as mirror
        // images. The right one works on the trial that the left has already changed, so it sees
        // the cells taken there.
        const uint64_t seed = random.NextBits();
        Site left(trial, anchor, Site::Hand::Left, seed);
        Site right(trial, anchor, Site::Hand::Right, seed);
        if (!place(left) || !place(right) || !trial.IsPlayable()) continue;
        draft = std::move(trial);
        return true;
    }
    return false;
}

/// At least one must fit.
bool PlaceAll(Draft& draft, Placer place, int count, RandomGenerator& random) {
    // A count of 3 tries a single and then one pair; a count of 2 tries only a pair. If nothing
    // was placed, one last single decides. Fitting fewer than asked still counts as success.
    int placed = count % 2 == 1 && PlaceOne(draft, place, random);
    for (int pairs = 0; pairs < count / 2; ++pairs) placed += PlacePair(draft, place, random);
    return placed > 0 || PlaceOne(draft, place, random);
}

}  // namespace

std::optional<Draft> Draft::Lay(const Recipe& recipe, RandomGenerator& random) {
    Draft draft = FromShape(recipe.shape);
    // Colours come before obstacles, because placers compare and change the colours of the bobbins
    // they claim.
    ColorBobbins(draft, recipe.colors, recipe.coloring, random);
    for (const auto& [obstacle, count] : recipe.obstacles) {
        if (obstacle->place && !PlaceAll(draft, obstacle->place, count, random)) return std::nullopt;
    }
    return draft;
}

// The column tests keep the last cell of one row from counting as a neighbour of the first cell of
// the next.
std::vector<int> Draft::Neighbors(int cell) const {
    std::vector<int> neighbors;
    if (cell % Width() > 0) neighbors.push_back(cell - 1);
    if (cell % Width() < Width() - 1) neighbors.push_back(cell + 1);
    if (cell >= Width()) neighbors.push_back(cell - Width());
    if (cell + Width() < Count(uses)) neighbors.push_back(cell + Width());
    return neighbors;
}

// Floods from the top row, where cells have their way out, through all cells but walls and shut
// ones. Claimed cells let the flood through but are no openings: the top row needs two free or
// floor cells, or one if only one cell there is passable.
bool Draft::IsPlayable() const {
    const auto isPassable = [](Use use) { return use != Use::Wall && use != Use::Shut; };
    std::vector<int> reached;
    int openings = 0;
    for (int cell = 0; cell < Width(); ++cell) {
        if (isPassable(uses[cell])) reached.push_back(cell);
        openings += uses[cell] == Use::Free || uses[cell] == Use::Floor;
    }
    if (openings < std::min(Count(reached), 2)) return false;
    // The list grows while it is walked, so the count is taken anew each time and cells are
    // reached by index.
    for (int i = 0; i < Count(reached); ++i) {
        for (const int neighbor : Neighbors(reached[i])) {
            if (isPassable(uses[neighbor])) AddUnique(reached, neighbor);
        }
    }
    return Count(reached) == std::ranges::count_if(uses, isPassable);
}

int Draft::TakeLockColor(const std::vector<int>& keyCells) {
    for (const LockColor candidate : LockColors) {
        const int id = static_cast<int>(candidate);
        const auto hidesKey = [&](int cell) { return Palette::Yarn(level.grid.bobbinIds[cell]) == Palette::Lock(id); };
        // The colour test must come first, as AddUnique records the colour as used. Gray is the
        // fallback when no candidate passes, even if another lock has it already.
        if (std::ranges::none_of(keyCells, hidesKey) && AddUnique(lockColors, id)) return id;
    }
    return static_cast<int>(LockColor::Gray);
}

// Works on a copy, so the draft itself never holds wall records; until now walls exist only in
// uses. The design record is added only when something was set in it.
playtest::LevelText Draft::Records() const {
    playtest::LevelText records = level;
    for (int cell = 0; cell < Count(uses); ++cell) {
        if (uses[cell] == Use::Wall) records.objects.push_back({LevelKind::Wall, level.CellPosition(cell)});
    }
    if (!design.Members().empty()) records.objects.push_back({LevelKind::Design, {}, design});
    return records;
}

}  // namespace levels
